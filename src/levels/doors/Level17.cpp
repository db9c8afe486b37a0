#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <string>
#include <vector>

using namespace qm;

/// A bathroom with eight rubber ducks on the floor, four red and four green in four sizes, and eight
/// hooks on the wall: the reds hang left from the largest down, the greens right from the smallest down.
class Level17 final : public DoorShell {
public:
    Level17() : DoorShell(17) {}

    void initialize() override {
        buildDoorShell({.left = {104, 105}});
        for (std::size_t i = 0; i < DUCKS.size(); ++i) {
            const Duck& d = DUCKS[i];
            auto image = make<Image>(Assets::texture(d.texture));
            image->setScale(d.scale);
            auto cnt = make<Container>();
            cnt->addChild(image);
            cnt->setPivot(image->width() / 2, image->height() / 2);
            cnt->setPosition(d.start.x + image->width() / 2, d.start.y + image->height() / 2);
            cnt->setTouchHandler([this, i](const TouchEvent& e) { onDuckTouched(e, i); });
            _ducks[i] = cnt;
            // Each duck keeps its own grab, so that two fingers can carry two ducks without a jump.
            _drags.emplace_back(
                *this, ZoomDrag::Options{.zoom = 1.2f,
                                         .zoomTime = 0.1,
                                         .hits = [](const DisplayPtr& duck) { return placeOf(*duck) != 0; },
                                         .onHit = [this](const DisplayPtr& duck) { onDuckLanded(duck); },
                                         .zoomOutTime = 0.1,
                                         .follow = ZoomDrag::Options::Follow::Size});
        }
        ALevel::initialize();
        // Over the toolbar, so a duck can be carried anywhere, but under the hint and skip buttons.
        for (std::size_t i : LAYERING) {
            addChildAt(_ducks[i], layerOf(_skipBtn.get()) - 1);
        }
    }

private:
    struct Duck {
        const char* texture{};
        float scale{};
        Point start; // top-left corner
        int place{}; // in the answer
    };
    // Reds first (largest to smallest), then greens (largest to smallest).
    static constexpr std::array<Duck, 8> DUCKS{{
        {"red17", 1, {152, 304}, 1},
        {"red17", 0.85f, {81, 269}, 2},
        {"red17", 0.72f, {195, 298}, 3},
        {"red17", 0.52f, {96, 320}, 4},
        {"green17", 1, {76, 278}, 8},
        {"green17", 0.85f, {25, 305}, 7},
        {"green17", 0.72f, {152, 282}, 6},
        {"green17", 0.52f, {125, 306}, 5},
    }};
    static constexpr std::array<std::size_t, 8> LAYERING{6, 2, 4, 7, 1, 0, 3, 5};
    struct Place {
        float left{}, right{}, top{}, bottom{};
        Point snap;
    };
    static constexpr std::array<Place, 8> PLACES{{
        {5, 73, 65, 105, {38, 95}},
        {5, 73, 121, 161, {38, 144}},
        {5, 73, 168, 208, {38, 190}},
        {5, 73, 216, 256, {38, 236}},
        {245, 312, 65, 105, {276, 95}},
        {245, 312, 121, 161, {276, 144}},
        {245, 312, 168, 208, {276, 190}},
        {245, 312, 216, 256, {276, 236}},
    }};

    /// The place under the duck's centre, 1 to 8, or 0.
    static int placeOf(const DisplayObject& duck) {
        for (std::size_t p = 0; p < PLACES.size(); ++p) {
            const Place& w = PLACES[p];
            if (duck.x() >= w.left && duck.x() <= w.right && duck.y() >= w.top && duck.y() <= w.bottom) {
                return static_cast<int>(p) + 1;
            }
        }
        return 0;
    }

    void onDuckTouched(const TouchEvent& e, std::size_t i) {
        const auto& duck = _ducks[i];
        if (e.began()) {
            duck->setName("0");
        }
        _drags[i].handle(e, duck);
        if (e.ended() && solved()) {
            openDoorsAfter(0ms, false);
            for (const auto& d : _ducks) {
                d->clearTouchHandler();
            }
        }
    }

    void onDuckLanded(const DisplayPtr& duck) {
        int place = placeOf(*duck);
        playSound("mailbox");
        duck->setName(std::to_string(place));
        Point snap = PLACES[static_cast<std::size_t>(place - 1)].snap;
        scope().tween(duck, 0.2).moveTo(snap.x, snap.y).scaleTo(1).ease(Ease::Linear);
    }

    bool solved() const {
        for (std::size_t i = 0; i < DUCKS.size(); ++i) {
            if (_ducks[i]->name() != std::to_string(DUCKS[i].place)) {
                return false;
            }
        }
        return true;
    }

    void cuickComplete() override {
        for (std::size_t i = 0; i < DUCKS.size(); ++i) {
            const auto& duck = _ducks[i];
            duck->clearTouchHandler();
            // A zoom or snap still running would carry the duck off its place again; its scale stays.
            scope().killTweensOf(duck);
            Point snap = PLACES[static_cast<std::size_t>(DUCKS[i].place - 1)].snap;
            duck->setPosition(snap.x, snap.y);
            duck->setName(std::to_string(DUCKS[i].place));
        }
    }

    std::array<std::shared_ptr<Container>, 8> _ducks;
    std::vector<ZoomDrag> _drags; // one a duck, in the order of DUCKS
};

QM_REGISTER_DOOR(17, Level17)
