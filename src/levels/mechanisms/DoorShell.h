#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"
#include "engine/Widgets.h"
#include "levels/ALevel.h"
#include "levels/mechanisms/Checkers.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A handler for a thing that reacts to taps: `tapped` runs when a touch on it begins, and the rest of
/// the touch is ignored.
qm::TouchHandler onTouchBegan(std::function<void()> tapped);

/// How a door's frame is laid out.
struct ShellLayout {
    enum class RightLeaf { Flush, Overlapping };
    qm::Point left{92, 92};
    RightLeaf rightLeaf = RightLeaf::Flush;
    std::optional<float> rightX; // a fixed x instead of the rule
    float rightYOffset = 0;      // -1 sets the right leaf one point higher
    float arrowY = 160;
    std::optional<qm::Point> arrowAt; // a fixed point instead of centring on the leaves
    bool opaque = false;
};

/// Keys painted on the leaves of which only the labels are drawn: buttons over one clear picture that
/// they share, let go of after them when the door is destroyed.
class LabelKeys {
public:
    /// Makes `count` keys of `w` x `h` pixels, added to `door` in turn once `lay` has given each its
    /// label, place and handler.
    void build(qm::Container& door, std::size_t count, int w, int h,
               const std::function<void(qm::Button& key, std::size_t i)>& lay);
    qm::Button& operator[](std::size_t i) const { return *_keys[i]; }
    std::size_t size() const { return _keys.size(); }
    const std::vector<std::shared_ptr<qm::Button>>& keys() const { return _keys; }
    /// The keys take no more touches.
    void detach() const;
    /// The solving look: no more touches, and all fade out together over 0.3 s.
    void fadeAway(qm::Scope& scope, qm::Ease ease) const;
    /// The skip's look: no more touches, and hidden.
    void hide() const;
    /// For the door's destroy: the keys leave it, then the picture goes.
    void release();

private:
    qm::TexturePtr _texture;
    std::vector<std::shared_ptr<qm::Button>> _keys;
};

/// A door that stands in the common frame: the background, the exit arrow behind two leaves that slide
/// apart, timed opening and invisible touch areas over painted art.
class DoorShell : public ALevel {
public:
    using ALevel::ALevel;
    void destroy() override;

protected:
    /// How long the leaves take to slide out, each by its own width.
    static constexpr double LEAF_SLIDE_SECONDS = 0.4;

    void buildDoorShell(const ShellLayout& layout = {});
    /// Plays the opening sound (unless told not to), bobs the arrow, slides the leaves out and arms the
    /// arrow once the right leaf is out.
    void slideDoorsOpen(bool withSound = true);
    void playOpening() override { slideDoorsOpen(); }
    /// The arrow takes taps from now on, also taps through idle objects that lie over it.
    void armArrow();
    /// The solving move: stops the door's input through cuickComplete (unless the door has stopped it
    /// itself, for a solved look of its own that differs from the skip's) and opens it after `delay`.
    void openDoorsAfter(qm::milliseconds delay, bool stopInput = true);
    /// Puts an object drawn on a leaf into that leaf's container, at a point of the door, so that it is
    /// clipped with the leaf and slides out with it.
    void rideOnLeaf(const qm::DisplayPtr& object, bool leftLeaf, qm::Point at);
    /// An item of the door's own that sits over slot 1 (see placeOverSlot1): a tap on it lights the slot,
    /// with `selectSound` unless that is null, and arms `target`; a tap on the target plays "itemUsed",
    /// puts the light out and runs `used`. Each takes one tap.
    void useFromSlot1(const qm::DisplayPtr& item, const qm::DisplayPtr& target, const char* selectSound,
                      std::function<void()> used);
    /// A picture on the door that turns about its centre, placed by its unturned top-left corner.
    std::shared_ptr<qm::Image> addTurning(const std::string& texture, qm::Point corner);
    /// An invisible rectangle over painted art that takes touches.
    std::shared_ptr<qm::Quad> addHotspot(qm::Point at, qm::Size size, qm::TouchHandler handler);
    /// A press on one of the hidden keys of a code: it clicks, and the press that completes the code is
    /// the solving move, which opens the door 200 ms later.
    template <typename T> void pressCodeKey(TapSequenceWindow<T>& code, const T& key) {
        playSound("btnClick");
        if (code.push(key)) {
            openDoorsAfter(std::chrono::milliseconds(200));
        }
    }
    /// The solved look of hidden keys: they take no more touches and are hidden.
    template <typename Hotspots> static void silenceHotspots(const Hotspots& hotspots) {
        for (const auto& hotspot : hotspots) {
            hotspot->clearTouchHandler();
            hotspot->setVisible(false);
        }
    }

    std::shared_ptr<qm::Image> _bg;
    std::shared_ptr<qm::Image> _arrow;
    std::shared_ptr<qm::Container> _leftDoorCnt, _rightDoorCnt;
    std::shared_ptr<qm::Image> _leftDoor, _rightDoor;

private:
    void onArrowTouched(const qm::TouchEvent& e);
    void onTapThroughToArrow(const qm::TouchEvent& e);
    void moveRiders();
    qm::TimerId _openTimer = 0;
    struct Rider {
        qm::DisplayPtr object;
        bool leftLeaf;
        float x; // its place in the container while the leaf is shut
    };
    std::vector<Rider> _riders;
};
