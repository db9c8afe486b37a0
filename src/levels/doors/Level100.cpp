#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace qm;

/// The last door: a crystal hall whose door hangs behind a curtain. Twenty-seven vials stand unseen in
/// their crystal cups, each with a letter dealt at random; the curtain's six pictures spell the word by
/// their first letters. Revealed in the word's order the vials stay lit and their letters fill the six
/// blanks under the pictures, a wrong one puts out the whole attempt, and with the sixth letter the
/// curtain falls away from the door.
class Level100 final : public DoorShell {
public:
    Level100() : DoorShell(100) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowY = 160, .opaque = true});
        _curtain = make<Image>(Assets::texture("curtain100"));
        _curtain->setPosition(68, 55);
        addChild(_curtain);
        for (std::size_t k = 0; k < _blanks.size(); ++k) {
            auto blank = make<TextField>(20.0f, 18.0f, "", "colfaxMedium", 16.0f, 0xFFE9A0);
            blank->setPosition(91 + 24 * static_cast<float>(k), 222);
            blank->setTouchable(false);
            blank->setVisible(false);
            addChild(blank);
            _blanks[k] = blank;
        }

        _letters.clear();
        for (char c = 'a'; c <= 'z'; ++c) {
            _letters.emplace_back(1, c);
        }
        _letters.emplace_back("e");
        for (int n = 1; n <= VIALS; ++n) {
            Point at = vialPoint(n);
            auto vial = make<Container>();
            vial->setPosition(at.x, at.y);
            auto image = make<Image>(Assets::texture("vial100"));
            vial->addChild(image);
            std::string letter = dealLetter();
            vial->setName(letter);
            auto label =
                make<TextField>(18.0f, image->height() - 15, upper(letter), "colfaxMedium", 18.0f, 0xFFFFFF);
            label->setAlign(HAlign::Center, VAlign::Center);
            label->setPosition(0, 15);
            vial->addChild(label);
            vial->setAlpha(0);
            vial->setTouchHandler([this, vial](const TouchEvent& e) {
                if (e.began()) {
                    onVialTouched(vial);
                }
            });
            addChild(vial);
            _vials.push_back(vial);
        }
        ALevel::initialize();
    }

private:
    using Vial = std::shared_ptr<Container>;
    static constexpr int VIALS = 27;

    // Twelve in three columns and four rows on each side, and three in a row lower down between them.
    static Point vialPoint(int n) {
        if (n <= 24) {
            int k = n <= 12 ? n - 1 : n - 13;
            float left = n <= 12 ? 6.5f : 239.25f;
            return {left + 26.0f * static_cast<float>(k % 3), 69 + 49.0f * static_cast<float>(k / 3)};
        }
        return {125 + 26.0f * static_cast<float>(n - 25), 277};
    }

    static std::string upper(std::string s) {
        for (char& c : s) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return s;
    }

    // A letter taken at random out of what is left of the pool.
    std::string dealLetter() {
        int at = Engine::current().randomInt(0, static_cast<int>(_letters.size()) - 1);
        std::string letter = _letters[static_cast<std::size_t>(at)];
        _letters.erase(_letters.begin() + at);
        return letter;
    }

    void onVialTouched(const Vial& vial) {
        if (_showingStarted || vial->alpha() >= 1) {
            return;
        }
        playSound("btnClick");
        _showingStarted = true;
        _clicks.push_back(vial);
        scope().tween(vial, 0.25).to(Prop::Alpha, 1).ease(Ease::Linear).onComplete([this, vial] {
            checkSolution(vial);
        });
    }

    void checkSolution(const Vial& revealed) {
        switch (_solution.input(revealed->name())) {
        case OrderedSteps<std::string>::Result::Right:
            fillBlank(revealed);
            _showingStarted = false;
            break;
        case OrderedSteps<std::string>::Result::Done:
            fillBlank(revealed);
            openDoorsAfter(300ms);
            break;
        case OrderedSteps<std::string>::Result::Wrong: {
            std::vector<DisplayPtr> shown(_clicks.begin(), _clicks.end());
            std::vector<DisplayPtr> filled(_blanks.begin(), _blanks.begin() + (_clicks.size() - 1));
            _clicks.clear();
            scope().tween(shown, 0.25).to(Prop::Alpha, 0).ease(Ease::Linear).onComplete([this] {
                _showingStarted = false;
            });
            scope().tween(filled, 0.25).fadeTo(0).ease(Ease::Linear);
            break;
        }
        }
    }

    // The blank of the word's next letter takes the letter just found.
    void fillBlank(const Vial& revealed) {
        const auto& blank = _blanks.at(_clicks.size() - 1);
        blank->setText(upper(revealed->name()));
        blank->setAlpha(1);
        blank->setVisible(true);
    }

    // The vials stop where they stand, lit or not, even halfway through coming up or going out, and the
    // curtain falls away from the door with the letters on it.
    void cuickComplete() override {
        for (const auto& vial : _vials) {
            scope().killTweensOf(vial);
            vial->clearTouchHandler();
        }
        for (const auto& blank : _blanks) {
            scope().killTweensOf(blank);
        }
        if (!_stopped) {
            _stopped = true;
            scope().tween(_curtain, 0.3).fadeTo(0).ease(Ease::Linear);
            scope()
                .tween(std::vector<DisplayPtr>(_blanks.begin(), _blanks.end()), 0.3)
                .fadeTo(0)
                .ease(Ease::Linear);
        }
    }

    std::shared_ptr<Image> _curtain;
    std::vector<std::string> _letters;
    OrderedSteps<std::string> _solution{{"e", "s", "c", "a", "p", "e"}};
    std::vector<Vial> _clicks;
    std::vector<Vial> _vials;
    std::array<std::shared_ptr<TextField>, 6> _blanks;
    bool _showingStarted = false;
    bool _stopped = false;
};

QM_REGISTER_DOOR(100, Level100)
