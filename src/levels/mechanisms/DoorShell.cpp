/*
 * Builds the common frame of a door and runs its ending, in which two leaf pictures slide out of
 * view and a tap on the arrow behind them completes the level. buildDoorShell has to come first,
 * because the other steps use the pictures and containers it makes. A solved puzzle goes through
 * openDoorsAfter and its timer; slideDoorsOpen moves the leaves, carries their riders along and
 * hands over to armArrow when the right leaf is out. The label keys share one clear texture and
 * are managed apart from the leaves.
 */
#include "levels/mechanisms/DoorShell.h"

#include "Assets.h"
#include "engine/Engine.h"

#include <cstdint>
#include <string>
#include <utility>

using namespace qm;

void DoorShell::buildDoorShell(const ShellLayout& layout) {
    std::string n = std::to_string(levelNr());
    _bg = make<Image>(Assets::texture("bg" + n));
    addChild(_bg);
    _arrow = make<Image>(Assets::texture("arrow"));
    _arrow->setY(layout.arrowY);
    addChild(_arrow);

    auto leaf = [this](const std::string& name, std::shared_ptr<Image>& image,
                       std::shared_ptr<Container>& cnt) {
        image = make<Image>(Assets::texture(name));
        cnt = make<Container>();
        // The clip stays with the container while the picture slides inside it, so a leaf vanishes
        // at its own edge instead of passing over the background.
        cnt->setClipRect(Rect{0, 0, image->width(), image->height()});
        addChild(cnt);
        cnt->addChild(image);
    };
    leaf("leftDoor" + n, _leftDoor, _leftDoorCnt);
    _leftDoorCnt->setPosition(layout.left.x, layout.left.y);
    leaf("rightDoor" + n, _rightDoor, _rightDoorCnt);
    float wL = _leftDoor->width(), wR = _rightDoor->width();
    // With the left leaf at x 92 and 100 wide, the right one stands at 192, or at 191 when
    // overlapping; a given rightX overrides both.
    float flush = layout.left.x + wL;
    float xR = layout.rightX ? *layout.rightX
                             : (layout.rightLeaf == ShellLayout::RightLeaf::Flush ? flush : flush - 1);
    _rightDoorCnt->setPosition(xR, layout.left.y + layout.rightYOffset);

    if (layout.arrowAt) {
        _arrow->setPosition(layout.arrowAt->x, layout.arrowAt->y);
    } else {
        // The leaf widths alone set the centre, whatever x the right leaf got: 92 with two leaves
        // of 100 and an arrow of 60 gives 162.
        _arrow->setX(roundHalfUp(layout.left.x + (wL + wR) / 2 - _arrow->width() / 2));
    }
    if (layout.opaque) {
        for (const auto& image : {_bg, _leftDoor, _rightDoor}) {
            image->setBlendMode(BlendMode::None);
        }
        _bg->setTouchable(false);
    }
}

void DoorShell::slideDoorsOpen(bool withSound) {
    if (withSound) {
        playSound("levelCompleted", 250);
    }
    scope().tween(_arrow, 0.8).to(Prop::Y, 145).ease(Ease::QuadInOut).repeat(-1, true);
    scope()
        .tween(_leftDoor, LEAF_SLIDE_SECONDS)
        .to(Prop::X, -_leftDoor->width())
        .ease(Ease::Linear)
        .onUpdate([this] { moveRiders(); });
    // Both slides last equally long whatever the widths, so the end of this one can stand for both
    // when the arrow is armed.
    scope()
        .tween(_rightDoor, LEAF_SLIDE_SECONDS)
        .to(Prop::X, _rightDoor->width())
        .ease(Ease::Linear)
        .onUpdate([this] { moveRiders(); })
        .onComplete([this] { armArrow(); });
}

void DoorShell::armArrow() {
    _arrow->setTouchHandler([this](const TouchEvent& e) { onArrowTouched(e); });
    // Scene objects that listen to nothing may lie over the arrow: a tap through them still counts.
    setTouchHandler([this](const TouchEvent& e) { onTapThroughToArrow(e); });
}

void DoorShell::onTapThroughToArrow(const TouchEvent& e) {
    if (!e.began() || e.target == _arrow.get() || !_arrow->visible() || liesOverScene(*e.target)) {
        return; // nothing reaches through the heads-up display or the fade cover
    }
    // The walk stops short of the door itself, whose own handler would otherwise make it return
    // for each tap.
    for (const DisplayObject* o = e.target; o && o != this; o = o->parent()) {
        if (o->hasTouchHandler()) {
            return; // it was meant for that object
        }
    }
    if (_arrow->bounds(this).contains(e.location(*this))) {
        levelCompleted();
    }
}

// Turns a point of the door into one of the container: with the container at x 92, door x 120
// becomes 28. The x stored is the place on a shut leaf, so call this before the slide begins.
void DoorShell::rideOnLeaf(const DisplayPtr& object, bool leftLeaf, Point at) {
    Container& leaf = leftLeaf ? *_leftDoorCnt : *_rightDoorCnt;
    object->setPosition(at.x - leaf.x(), at.y - leaf.y());
    leaf.addChild(object);
    _riders.push_back({object, leftLeaf, object->x()});
}

void DoorShell::moveRiders() {
    for (const Rider& r : _riders) {
        // Worked out afresh from the stored x, so extra calls do not add up: 28 with the leaf
        // picture at -40 gives -12.
        r.object->setX(r.x + (r.leftLeaf ? _leftDoor : _rightDoor)->x());
    }
}

void DoorShell::onArrowTouched(const TouchEvent& e) {
    if (e.began() && e.target == _arrow.get()) {
        levelCompleted();
    }
}

void DoorShell::openDoorsAfter(milliseconds delay, bool stopInput) {
    if (stopInput) {
        // Runs on each such call, so an override has to bear being called again while the opening
        // is still pending.
        cuickComplete();
    }
    if (delay.count() <= 0) {
        openDoors();
        return;
    }
    // A further call with a delay leaves a running timer alone, so the first delay stands.
    if (!scope().pending(_openTimer)) {
        _openTimer = scope().after(delay, [this] { openDoors(); });
    }
}

// The target gets its handler only from within the item's, so `used` cannot run before the item is
// tapped. The `selectSound` pointer is kept until that tap, so its text has to live that long, as
// a literal does.
void DoorShell::useFromSlot1(const DisplayPtr& item, const DisplayPtr& target, const char* selectSound,
                             std::function<void()> used) {
    // The handlers hold their objects weakly: each lives in one of them.
    item->setTouchHandler([this, weakItem = std::weak_ptr<DisplayObject>(item),
                           weakTarget = std::weak_ptr<DisplayObject>(target), used = std::move(used),
                           selectSound](const TouchEvent& e) {
        auto held = weakItem.lock();
        auto spot = weakTarget.lock();
        if (!e.began() || !held || !spot) {
            return;
        }
        if (selectSound) {
            playSound(selectSound);
        }
        held->clearTouchHandler();
        _slotOn1->setVisible(true);
        spot->setTouchHandler([this, weakTarget, used](const TouchEvent& t) {
            auto place = weakTarget.lock();
            if (!t.began() || !place) {
                return;
            }
            playSound("itemUsed");
            place->clearTouchHandler();
            _slotOn1->setVisible(false);
            used();
        });
    });
}

TouchHandler onTouchBegan(std::function<void()> tapped) {
    return [tapped = std::move(tapped)](const TouchEvent& e) {
        if (e.began()) {
            tapped();
        }
    };
}

std::shared_ptr<Image> DoorShell::addTurning(const std::string& texture, Point corner) {
    auto image = make<Image>(Assets::texture(texture));
    image->setPivot(image->width() / 2, image->height() / 2);
    // The position places the pivot, so a 40 by 20 picture with its corner at (100, 50) goes to
    // (120, 60).
    image->setPosition(corner.x + image->width() / 2, corner.y + image->height() / 2);
    addChild(image);
    return image;
}

std::shared_ptr<Quad> DoorShell::addHotspot(Point at, Size size, TouchHandler handler) {
    auto spot = make<Quad>(size.width, size.height, 0x000000);
    spot->setPosition(at.x, at.y);
    spot->setAlpha(0);
    spot->setTouchHandler(std::move(handler));
    addChild(spot);
    return spot;
}

// The arrow is null when the frame was never built. The handlers and the timer hold a bare `this`,
// so they are dropped while the door still exists.
void DoorShell::destroy() {
    // The scope ends the bob, the slides and a pending opening; the handlers go with the objects.
    if (_arrow) {
        _arrow->clearTouchHandler();
    }
    clearTouchHandler();
    scope().cancel(_openTimer);
    ALevel::destroy();
}

void LabelKeys::build(Container& door, std::size_t count, int w, int h,
                      const std::function<void(Button& key, std::size_t i)>& lay) {
    // Four zero bytes a pixel, so 10 by 5 takes 200; the sides are widened first so that the
    // product is not formed in int.
    Pixels clear{w, h,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0)};
    _texture = Texture::whole(std::make_shared<GpuTexture>(Engine::current().device().renderer(), clear), 1);
    _keys.clear();
    for (std::size_t i = 0; i < count; ++i) {
        auto key = make<Button>(_texture, _texture);
        // The key has no parent yet, so `lay` cannot reach the door through it.
        lay(*key, i);
        door.addChild(key);
        _keys.push_back(key);
    }
}

void LabelKeys::detach() const {
    for (const auto& key : _keys) {
        key->clearTouchHandler();
    }
}

void LabelKeys::fadeAway(Scope& scope, Ease ease) const {
    // The keys stay on the door while they fade, so their handlers go first, or a fading key could
    // still be pressed.
    detach();
    scope.tween(std::vector<DisplayPtr>(_keys.begin(), _keys.end()), 0.3).fadeTo(0).ease(ease);
}

void LabelKeys::hide() const {
    detach();
    for (const auto& key : _keys) {
        key->setVisible(false);
    }
}

void LabelKeys::release() {
    for (const auto& key : _keys) {
        key->removeFromParent();
    }
    _keys.clear();
    _texture.reset();
}
