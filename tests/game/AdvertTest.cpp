/*
 * Plays the game through a Driver with a scripted advertising service, and checks which door,
 * screen, popup or address follows. The tests set the service's flags before the game asks, then
 * fire its signals by hand to make an advert arrive, fail or end. A table of cases runs through
 * one parametrised test of the third finish; the guide, the prompts and sharing use the same
 * fixture without a parameter. The fixture starts no game by itself, so startWith has to come
 * first.
 */
#include "Adverts.h"
#include "DoorCases.h"
#include "GameFixture.h"
#include "Sharing.h"
#include "levels/ALevel.h"

#include <functional>
#include <memory>

using nlohmann::json;

namespace {

/// An advertising service whose adverts arrive, fail and end when the test says so.
class ScriptedAdverts final : public AdvertService {
public:
    // Read by the game as it starts, so it has to be set before startWith.
    bool supported = true;
    bool failsAtOnce = false;
    bool ready = false;
    bool started = false;
    bool bannerVisible = false;
    int loadRequests = 0;
    int shown = 0;

    bool isSupported() const override { return supported; }
    void start(const std::string&) override { started = true; }
    void showBanner() override {}
    bool setBannerVisible(bool visible) override {
        bannerVisible = visible;
        return true;
    }
    // A refused request is counted as well. The refusal is told by the return value alone, without
    // an adFailed signal.
    bool loadInterstitial(const std::string&) override {
        ++loadRequests;
        return !failsAtOnce;
    }
    bool isInterstitialReady() const override { return ready; }
    // Does nothing unless an advert has arrived, so shown counts only adverts really presented.
    // ready is cleared before the signal, so that a listener doesn't find the same advert ready
    // again. The advert stays up until the test calls dismiss.
    void showInterstitial() override {
        if (ready) {
            ready = false;
            ++shown;
            screenPresented.dispatch();
        }
    }

    // ready is set before the signal, because a game that is waiting shows the advert from within
    // the dispatch.
    void arrive() {
        ready = true;
        adLoaded.dispatch(true);
    }
    void fail() { adFailed.dispatch(true); }
    void dismiss() { screenDismissed.dispatch(); }
    void leave() { leftApplication.dispatch(); }
};

// One way the third finish can go. The rows name only the fields that differ from the defaults
// here.
struct HandOverCase {
    const char* name;
    bool supported = true;
    bool readyBefore = false; // an interstitial has arrived before it is wanted
    bool failsAtOnce = false;
    /// What happens once the third finish has left the player on the blank screen (or not).
    std::function<void(ScriptedAdverts&, Driver&)> then;
    int adsShown;
    const char* endsOn; // "door" (door 4) or "home"
};

// GoogleTest finds this by overload and prints the row's name in its messages, not the raw bytes
// of the struct.
void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.name;
}

const HandOverCase HAND_OVERS[] = {
    {.name = "Ready",
     .readyBefore = true,
     .then = [](ScriptedAdverts& ads, Driver&) { ads.dismiss(); },
     .adsShown = 1,
     .endsOn = "door"},
    {.name = "Late",
     .then =
         [](ScriptedAdverts& ads, Driver& d) {
             d.run("wait 2");
             EXPECT_EQ(d.main().screenName(), "empty") << "waits on the blank screen for the advert";
             // The waiting game must show the advert within this call, since the very next line
             // ends it.
             ads.arrive();
             ads.dismiss();
         },
     .adsShown = 1,
     .endsOn = "door"},
    {.name = "Failed",
     .then = [](ScriptedAdverts& ads, Driver&) { ads.fail(); },
     .adsShown = 0,
     .endsOn = "door"},
    {.name = "FailingAtOnce",
     .failsAtOnce = true,
     .then = [](ScriptedAdverts&, Driver&) {},
     .adsShown = 0,
     .endsOn = "door"},
    {.name = "LeftThroughTheAdvert",
     .readyBefore = true,
     .then =
         [](ScriptedAdverts& ads, Driver& d) {
             ads.leave();
             EXPECT_EQ(d.main().activeDoor(), 4) << "the next door opens as the player leaves";
             ads.dismiss(); // on the way back: opens nothing more
         },
     .adsShown = 1,
     .endsOn = "door"},
    {.name = "BackKeyWhileWaiting",
     .then =
         [](ScriptedAdverts& ads, Driver& d) {
             d.run("back");
             d.run("wait 0.5");
             ads.arrive(); // still shows, over the home screen, and its end opens nothing
             ads.dismiss();
         },
     .adsShown = 1,
     .endsOn = "home"},
    {.name = "NoSupport",
     .supported = false,
     .then = [](ScriptedAdverts&, Driver&) {},
     .adsShown = 0,
     .endsOn = "door"},
};

class AdvertHandOver : public GameTest, public ::testing::WithParamInterface<HandOverCase> {
protected:
    // Replaces the set-up of GameTest, so that each test can pick its service before any game
    // exists.
    void SetUp() override {}

    void startWith(const std::shared_ptr<ScriptedAdverts>& ads, Addresses addresses = {}) {
        Driver::Options o;
        // Taken from the running program and not from the working directory, so the tests can be
        // started from anywhere.
        o.appFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        o.adverts = ads;
        o.addresses = std::move(addresses);
        // Without this, make_unique would build the new game while the old one was still alive, as
        // the assignment lets go of the old one last.
        driver.reset(); // one game at a time
        driver = std::make_unique<Driver>(o);
        ASSERT_FALSE(driver->failed()) << driver->main().fatalError();
    }

    /// Runs the commands; the addresses they opened.
    json pagesOpenedBy(std::initializer_list<std::string> lines) {
        // Each answer lists only the addresses its own command opened, so they are gathered here
        // in order.
        json urls = json::array();
        for (const std::string& line : lines) {
            json answer = run(line);
            for (const json& u : answer["urls"]) {
                urls.push_back(u);
            }
        }
        return urls;
    }

    /// Plays door n's test row (its near miss leads up to its answer) and taps its arrow.
    void finish(int n) {
        // Door n must be on screen already; this opens nothing itself. That also makes a run of
        // calls check that each finish led to the next door.
        ASSERT_EQ(driver->main().activeDoor(), n);
        for (const DoorCase& c : doorCases()) {
            if (c.door == n) {
                for (const auto* steps : {&c.nearMiss, &c.answer}) {
                    for (const std::string& line : *steps) {
                        run(line);
                    }
                }
                run("wait 1.5");
                run(c.arrowTap);
                run("wait 1.5");
                return;
            }
        }
        FAIL() << "no test row for door " << n;
    }
};

} // namespace

TEST_P(AdvertHandOver, EveryThirdFinishWaitsForAnAdvertAndNeverStrandsThePlayer) {
    const HandOverCase& c = GetParam();
    auto ads = std::make_shared<ScriptedAdverts>();
    ads->supported = c.supported;
    startWith(ads);
    // A service that isn't supported must be left alone: neither started nor asked for an advert.
    EXPECT_EQ(ads->started, c.supported);
    EXPECT_EQ(ads->loadRequests, c.supported ? 1 : 0) << "the first interstitial is asked for at start-up";
    if (c.readyBefore) {
        ads->arrive();
        EXPECT_EQ(ads->shown, 0) << "an advert nobody asked for waits";
    }
    // Set only now, so the request at start-up has been accepted and just the later ones are
    // refused.
    ads->failsAtOnce = c.failsAtOnce;

    run("door 1");
    EXPECT_EQ(ads->bannerVisible, c.supported) << "the banner shows under a door";
    finish(1);
    EXPECT_EQ(driver->main().activeDoor(), 2) << "the first finish counts, and opens the next door";
    finish(2);
    finish(3);
    // In the other rows there is nothing to wait for, and the next door opens without a stop on
    // the blank screen.
    if (c.supported && !c.failsAtOnce) {
        EXPECT_EQ(driver->main().screenName(), "empty");
        EXPECT_FALSE(ads->bannerVisible) << "no banner over the blank screen";
    }
    // Taken before the advert ends, because its end is what should bring the next request.
    int requestsBefore = ads->loadRequests;
    c.then(*ads, *driver);
    run("wait 1");

    EXPECT_EQ(ads->shown, c.adsShown);
    if (std::string(c.endsOn) == "home") {
        EXPECT_EQ(driver->main().screenName(), "home");
        return;
    }
    ASSERT_EQ(driver->main().activeDoor(), 4);
    // The door that opened is still the same one: nothing opened it a second time.
    std::weak_ptr<qm::State> door = driver->engine().statePtr();
    ads->dismiss();
    ads->leave();
    run("wait 1");
    // activeDoor would say 4 even if door 4 had been opened again. The weak pointer keeps nothing
    // alive, so a replaced door shows up as an expired or a different state.
    EXPECT_FALSE(door.expired());
    EXPECT_EQ(driver->engine().state(), door.lock().get());
    if (c.adsShown > 0) {
        EXPECT_GT(ads->loadRequests, requestsBefore) << "the next interstitial is asked for after one ends";
    }
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Adverts, AdvertHandOver, ::testing::ValuesIn(HAND_OVERS),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AdvertHandOver, TheGuideWaitsForItsAdvertOrOpensAtOnceWithout) {
    auto ads = std::make_shared<ScriptedAdverts>();
    startWith(ads);
    auto pagesOpened = [this] { return pagesOpenedBy({"tap 198 345", "wait 1"}); };
    ads->arrive();
    EXPECT_TRUE(pagesOpened().empty()) << "the page waits for the advert's end";
    EXPECT_EQ(ads->shown, 1);
    ads->dismiss();
    // The page was opened by the dismiss call and not by a driver command, so no answer carries it
    // and the device is asked directly.
    EXPECT_EQ(driver->device().takeOpenedUrls().size(), 1u);

    auto none = std::make_shared<ScriptedAdverts>();
    none->supported = false;
    startWith(none);
    json urls = pagesOpened();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_TRUE(urls[0].get<std::string>().starts_with("file:///"));
    EXPECT_TRUE(urls[0].get<std::string>().ends_with("/walkthrough.html"));
}

TEST_F(AdvertHandOver, TheTenthDoorAsksForARatingAndTheLastOneForAnUpdate) {
    Addresses pages{.storePage = "https://example.org/store", .makerPage = "", .walkthrough = ""};
    for (bool like : {true, false}) {
        startWith(std::make_shared<ScriptedAdverts>(), pages);
        // Ten visits reach the count for the prompt, and the last one leaves door 1 on screen for
        // finish. It is this game's first finish, so no advert comes between.
        for (int visit = 0; visit < 10; ++visit) {
            run("door 1"); // doors opened from the list count too
        }
        finish(1);
        ASSERT_EQ(run("wait 0")["popup"], "Rate our game if you like it so far. Thanks!");
        json urls = pagesOpenedBy({like ? "tap 88 333" : "tap 231 333", "wait 1"});
        EXPECT_EQ(driver->main().activeDoor(), 2) << "either answer opens the next door";
        EXPECT_EQ(urls, like ? json::array({pages.storePage}) : json::array());
    }
    for (bool like : {true, false}) {
        startWith(std::make_shared<ScriptedAdverts>(), pages);
        run("door 1");
        // Firing the signal from door 1 with the last door's number brings up the final prompt
        // without playing all the doors before it.
        dynamic_cast<ALevel*>(driver->engine().state())->goToNextLevel.dispatch(100);
        EXPECT_EQ(run("wait 0.5")["popup"],
                  "If you liked the game so far, give us a good rating! We have updates "
                  "with more levels coming soon.");
        json urls = pagesOpenedBy({like ? "tap 88 333" : "tap 231 333", "wait 1"});
        EXPECT_EQ(driver->main().screenName(), "home");
        EXPECT_EQ(urls, like ? json::array({pages.storePage}) : json::array());
    }
}

TEST_F(AdvertHandOver, ShareOpensTheComposerOnlyWithAPageToLinkTo) {
    startWith(std::make_shared<ScriptedAdverts>(), {.storePage = "https://example.org/store"});
    EXPECT_EQ(pagesOpenedBy({"tap 61 293", "wait 1"}),
              json::array(
                  {BrowserSharing::composerAddress("New doors escape game!", "https://example.org/store")}));
    // Without a store page there is nothing to link to, so the same tap must open nothing.
    startWith(std::make_shared<ScriptedAdverts>());
    EXPECT_TRUE(pagesOpenedBy({"tap 61 293", "wait 1"}).empty());
}

TEST(Sharing, TheComposerGetsTheMessageAndTheLinkPercentEncoded) {
    EXPECT_EQ(percentEncode("New doors escape game!"), "New%20doors%20escape%20game%21");
    EXPECT_EQ(percentEncode("a-b_c.d~e/f?g=h&i#j"), "a-b_c.d~e%2Ff%3Fg%3Dh%26i%23j");
    // The two UTF-8 bytes of one accented letter are encoded one by one. Both are above 0x7F,
    // where a signed char would be negative.
    EXPECT_EQ(percentEncode("\xc3\xa9"), "%C3%A9");
    // The link's own ?, = and & have to be encoded, or its query would be read as part of the
    // composer's: ?id=7 becomes %3Fid%3D7.
    EXPECT_EQ(BrowserSharing::composerAddress("Hi there", "https://example.org/app?id=7"),
              "https://www.facebook.com/sharer/"
              "sharer.php?u=https%3A%2F%2Fexample.org%2Fapp%3Fid%3D7&quote=Hi%20there");
}
