/*
 * Plays the game from text commands. The constructor wires device, store, engine and game together
 * and steps frames until the home screen shows; after that run() takes one line at a time, turns
 * it into input events, lets frames pass and returns the resulting state as JSON. Input is only
 * queued on the device, so a command has to advance the engine before the game can react to it.
 * Sounds and opened URLs are emptied as a command starts, so an answer holds just what that
 * command caused.
 */
#include "Driver.h"

#include "Configurations.h"
#include "engine/Text.h"
#include "levels/ALevel.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

using namespace qm;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// create_directory returns false for a name that already exists, so the counter moves on to the
// next suffix. The folder returned is therefore one this call made itself, which lets the
// destructor delete it whole.
fs::path makeTempDir() {
    fs::path base = fs::temp_directory_path();
    for (int i = 0;; ++i) {
        fs::path p = base / ("quillmarsh-playtest-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        std::error_code ec;
        if (fs::create_directory(p, ec)) {
            return p;
        }
    }
}

// All four corners are transformed because a rotation can make any of them the outermost. A 10 by
// 20 rectangle turned by a quarter comes out as 20 by 10.
Rect screenBounds(const Matrix& m, const Rect& r) {
    Point c[] = {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.x, r.bottom()}),
                 m.apply({r.right(), r.bottom()})};
    float l = c[0].x, t = c[0].y, rr = c[0].x, b = c[0].y;
    for (Point p : c) {
        l = std::min(l, p.x), t = std::min(t, p.y), rr = std::max(rr, p.x), b = std::max(b, p.y);
    }
    return {l, t, rr - l, b - t};
}

// Rounds to two decimals to keep the JSON short: 12.3456 becomes 1234.56, then 1235, then 12.35.
double tidy(double v) {
    return std::round(v * 100) / 100;
}

// Walks a display tree depth first and appends one item per visible leaf. Inherited state travels
// by value in the arguments, so what one child changes never reaches its siblings.
struct Walker {
    json& out;
    void walk(const DisplayObject& o, const Matrix& parent, float alpha, std::optional<Rect> clip,
              bool touchable, float rotation) {
        // An invisible container hides its whole subtree, so nothing below it is visited.
        if (!o.visible()) {
            return;
        }
        Matrix m = parent * o.transformationMatrix();
        alpha *= o.alpha();
        touchable = touchable && o.touchable();
        rotation += o.rotation();
        if (const auto* c = dynamic_cast<const Container*>(&o)) {
            if (c->clipRect()) {
                // The clip is kept as an upright box in screen coordinates, so a rotated clip
                // rectangle counts as its enclosing box. Nested clips intersect and can only
                // narrow.
                Rect cr = screenBounds(m, *c->clipRect());
                clip = clip ? clip->intersection(cr) : cr;
            }
            for (const auto& child : c->children()) {
                walk(*child, m, alpha, clip, touchable, rotation);
            }
            return;
        }
        Rect b = screenBounds(m, o.localBounds());
        if (clip) {
            b = b.intersection(*clip);
            // A leaf clipped away entirely is left out. Without a clip this test is not made, so
            // an object beyond the screen edge is still listed.
            if (b.width <= 0 || b.height <= 0) {
                return;
            }
        }
        json item;
        // Both keys are present in every item, null where they do not apply, so a reader need not
        // test for them.
        item["texture"] = nullptr;
        item["text"] = nullptr;
        if (const auto* img = dynamic_cast<const Image*>(&o)) {
            item["texture"] = img->texture() ? json(img->texture()->name) : json(nullptr);
        } else if (const auto* tf = dynamic_cast<const TextField*>(&o)) {
            item["text"] = tf->text();
        }
        float r = wrapDegrees(rotation);
        item["x"] = tidy(b.x), item["y"] = tidy(b.y), item["w"] = tidy(b.width), item["h"] = tidy(b.height);
        item["alpha"] = tidy(alpha), item["rotation"] = tidy(r), item["touchable"] = touchable;
        out.push_back(item);
    }
};

} // namespace

Driver::Driver(const Options& options) {
    _device =
        std::make_unique<HeadlessDevice>(options.width, options.height, options.seed, options.appFolder);
    fs::path storeDir = options.store;
    if (storeDir.empty()) {
        // Set only when no store folder was given; the destructor takes a non-empty value as leave
        // to delete, so a folder the caller named is kept.
        _tempStore = makeTempDir();
        storeDir = _tempStore;
    }
    _store = std::make_unique<Store>(storeDir / "Quillmarsh.json",
                                     [](const std::string& m) { std::cerr << "quillmarsh: " << m << '\n'; });
    _engine = std::make_unique<Engine>(*_device, Size{320, 480});
    _engine->assets().setSynchronous(true);
    _engine->assets().watchTextureLookups(options.textureLookups);
    _main = std::make_unique<Main>(*_engine, *_store,
                                   Outside{.addresses = options.addresses,
                                           .advertAppId = options.advertAppId,
                                           .interstitialUnitId = options.interstitialUnitId,
                                           .adverts = options.adverts});
    // Start at the home screen, faded in.
    for (int i = 0; i < 60 * 60 && _main->screenName() != "home" && !failed(); ++i) {
        // The wait is capped at 3600 frames, a minute at 60 a second, and ends early on a fatal
        // error. Construction can thus finish away from the home screen, and the caller should ask
        // failed().
        frames(1);
    }
    frames(24);
}

Driver::~Driver() {
    // Users go before what they use: the game holds the engine and store, the engine the device.
    // Resetting here, not leaving it to the members' own destruction, also closes the store before
    // its folder is removed.
    _main.reset();
    _engine.reset();
    _store.reset();
    _device.reset();
    if (!_tempStore.empty()) {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        fs::remove_all(_tempStore, ec);
    }
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The reading is pushed before each advance so that every frame gets a fresh one.
        if (_tilt) {
            InputEvent e;
            e.kind = InputEvent::Kind::Accelerometer;
            e.ax = _tilt->x, e.ay = _tilt->y, e.az = _tilt->z;
            _device->push(e);
        }
        _engine->advance(1);
    }
}

// Takes points and remembers them per finger, then queues the event in pixels. No frame passes
// here; the caller must advance.
void Driver::finger(InputEvent::Kind kind, int id, float x, float y) {
    if (kind == InputEvent::Kind::FingerUp && _fingers.contains(id)) {
        x = _fingers[id].x, y = _fingers[id].y; // a finger lifts where it is
    }
    if (kind == InputEvent::Kind::FingerUp) {
        _fingers.erase(id);
    } else {
        _fingers[id] = {x, y};
    }
    InputEvent e;
    e.kind = kind;
    e.finger = id;
    // With a content scale of 2, point (100, 50) is sent as pixel (200, 100).
    float c = _engine->contentScale();
    e.position = {x * c, y * c};
    _device->push(e);
}

std::optional<json> Driver::run(const std::string& raw) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd)) {
        return std::nullopt;
    }
    _engine->sounds().takePlayed();
    _device->takeOpenedUrls();
    // Reading stops at the first value that fails, so "tap 10" throws before any input is sent.
    auto need = [&](auto&... values) {
        ((in >> values) && ...);
        if (in.fail()) {
            throw std::invalid_argument("'" + cmd + "' lacks a value or has a wrong one");
        }
    };
    auto noMore = [&] {
        std::string extra;
        if (in >> extra) {
            throw std::invalid_argument("unexpected '" + extra + "' after '" + cmd + "'");
        }
    };
    // An optional last value: how many times the command runs.
    auto repeatCount = [&] {
        int count = 1;
        if (!(in >> count)) {
            count = 1;
            // Clearing the failed read lets noMore() look at what stopped it: nothing left means a
            // count of 1, while a word such as "abc" is refused.
            in.clear();
        }
        noMore();
        return count;
    };
    using K = InputEvent::Kind;
    bool withObjects = false;
    std::vector<std::string> soundsBefore;
    if (cmd == "door") {
        int n = 0;
        need(n);
        noMore();
        if (n < 1 || n > 100) {
            throw std::invalid_argument("door numbers run from 1 to 100");
        }
        _main->pickDoor(n);
        int guard = 0;
        // Both screen and number are compared, since another door may already be open. The limit
        // is 1800 frames, 30 seconds.
        while (guard++ < 60 * 30 && !(_main->screenName() == "door" && _main->activeDoor() == n)) {
            frames(1);
            if (_main->screenName() == "home" && !_engine->assets().busy()) {
                break; // no class for that door, or a broken folder
            }
        }
        frames(22); // the fade cover's 0.35 s
    } else if (cmd == "tap") {
        float x = 0, y = 0;
        need(x, y);
        int count = repeatCount();
        for (int i = 0; i < count; ++i) {
            finger(K::FingerDown, 0, x, y);
            // One tap takes 6 frames, so a count of 5 lasts half a second.
            frames(3);
            finger(K::FingerUp, 0, x, y);
            frames(3);
        }
    } else if (cmd == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        need(x1, y1, x2, y2);
        noMore();
        finger(K::FingerDown, 0, x1, y1);
        frames(12);
        for (int i = 1; i <= 12; ++i) {
            // t runs from 1/12 to 1, so the first move already leaves the start and the last lands
            // on the end: 0 to 120 goes in steps of 10.
            float t = static_cast<float>(i) / 12.0f;
            finger(K::FingerMove, 0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
            frames(1);
        }
        frames(3);
        finger(K::FingerUp, 0, x2, y2);
        frames(3);
    } else if (cmd == "down" || cmd == "move") {
        int f = 0;
        float x = 0, y = 0;
        need(f, x, y);
        noMore();
        finger(cmd == "down" ? K::FingerDown : K::FingerMove, f, x, y);
        frames(1);
    } else if (cmd == "up") {
        int f = 0;
        need(f);
        noMore();
        finger(K::FingerUp, f, 0, 0); // at the finger's last place
        frames(1);
    } else if (cmd == "tilt") {
        Acceleration a;
        need(a.x, a.y, a.z);
        noMore();
        // No frame passes here; the reading is first sent with the next command that calls
        // frames().
        _tilt = a;
    } else if (cmd == "shake") {
        int count = repeatCount();
        for (int i = 0; i < count; ++i) {
            InputEvent e;
            e.kind = K::Accelerometer;
            e.ax = e.ay = e.az = 1;
            _device->push(e);
            // Steps the engine directly because frames() would push a set tilt reading after the
            // strong sample in the same frame.
            _engine->advance(1);
        }
    } else if (cmd == "back") {
        noMore();
        InputEvent e;
        e.kind = K::BackDown;
        _device->push(e);
        e.kind = K::BackUp;
        _device->push(e);
        frames(1);
    } else if (cmd == "wait") {
        double seconds = 0;
        need(seconds);
        noMore();
        // Rounds to whole frames: 1.5 seconds is 90, and 0.008 is none.
        frames(static_cast<int>(std::lround(seconds * 60)));
    } else if (cmd == "shot") {
        std::string file;
        need(file);
        noMore();
        // Drawn here so that the picture is current whatever drawEvery() was given.
        _engine->render(true);
        std::string error;
        if (!_device->screenshot(file, error)) {
            throw std::invalid_argument("cannot write " + file + ": " + error);
        }
    } else if (cmd == "scene") {
        noMore();
        withObjects = true;
    } else {
        throw std::invalid_argument("unknown command '" + cmd + "'");
    }
    // Drawing is by far the dearest part of a step under the software renderer, and nobody sees the
    // frames inside a command, so the screen is drawn once, as the command leaves it.
    if (++_sinceDrawn >= _drawEvery) {
        // With drawEvery(3), two commands only count and the third draws. A command that throws is
        // not counted.
        _sinceDrawn = 0;
        _engine->render();
    }
    return answer(withObjects);
}

// Empties the sound and URL lists as it reads them, so it can be called just once per command.
json Driver::answer(bool withObjects) {
    json a;
    std::string screen = _main->screenName();
    a["screen"] = screen;
    int door = _main->activeDoor();
    a["door"] = screen == "door" ? json(door) : json(nullptr);
    // A state that is not a level gives null here and reports "open" as false.
    auto* level = dynamic_cast<ALevel*>(_engine->state());
    a["open"] = level ? level->isOpened() : false;
    a["coins"] = Configurations::getUserCoins();
    Popup* popup = _main->popup();
    a["popup"] = popup && popup->isShowing() ? json(popup->text()) : json(nullptr);
    a["sounds"] = _engine->sounds().takePlayed();
    a["urls"] = _device->takeOpenedUrls();
    if (withObjects) {
        a["objects"] = objects();
    }
    return a;
}

json Driver::objects() {
    // Starts as an array so that an empty scene prints as [] and not null. The overlay's objects
    // follow the stage's.
    json out = json::array();
    Walker w{out};
    w.walk(_engine->stage(), Matrix{}, 1, std::nullopt, true, 0);
    w.walk(_engine->overlay(), Matrix{}, 1, std::nullopt, true, 0);
    return out;
}
