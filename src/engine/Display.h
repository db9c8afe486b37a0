#pragma once

#include "engine/Geometry.h"
#include "engine/Render.h"
#include "engine/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Container;
class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One finger on the screen. Its target is held weakly: the object may go while the finger is down.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;
    Point previousGlobal;
    Point startGlobal;
    std::weak_ptr<DisplayObject> target;

    /// The touch's position in the coordinates of `space`.
    Point location(const DisplayObject& space) const;
};

struct TouchEvent {
    const Touch& touch;
    DisplayObject* target;
    DisplayObject* currentTarget;

    bool began() const { return touch.phase == TouchPhase::Began; }
    bool moved() const { return touch.phase == TouchPhase::Moved; }
    bool ended() const { return touch.phase == TouchPhase::Ended; }
    Point location(const DisplayObject& space) const { return touch.location(space); }
};

using TouchHandler = std::function<void(const TouchEvent&)>;

struct Glow {
    std::uint32_t color = 0xFFFFFF;
    float alpha = 1;
    float blur = 0.5f;
};

/// Colours are 0xRRGGBB.
struct Rgb {
    std::uint8_t r, g, b;
    static Rgb of(std::uint32_t c) {
        return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                static_cast<std::uint8_t>(c)};
    }
};

/// Anything in the display tree. Positions are in the parent's points; rotation is in degrees and reads
/// within (-180, 180]; opacity is clamped to 0..1. Hit testing ignores opacity.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    float x() const { return _x; }
    float y() const { return _y; }
    void setX(float v) { set(_x, v); }
    void setY(float v) { set(_y, v); }
    void setPosition(float px, float py) { setX(px), setY(py); }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    void setScaleX(float v) { set(_scaleX, v); }
    void setScaleY(float v) { set(_scaleY, v); }
    void setScale(float v) { setScaleX(v), setScaleY(v); }
    float rotation() const { return _rotation; }
    void setRotation(float degrees);
    float pivotX() const { return _pivotX; }
    float pivotY() const { return _pivotY; }
    void setPivot(float px, float py) { set(_pivotX, px), set(_pivotY, py); }
    float alpha() const { return _alpha; }
    void setAlpha(float v);
    bool visible() const { return _visible; }
    void setVisible(bool v);
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }
    BlendMode blendMode() const { return _blend; }
    void setBlendMode(BlendMode b);
    const std::optional<Glow>& glow() const { return _glow; }
    void setGlow(std::optional<Glow> g);

    /// Width and height of the bounds in the parent's coordinates, as shown.
    float width() const;
    float height() const;
    /// Scales the object so that its bounds in the parent get this size.
    void setWidth(float w);
    void setHeight(float h);
    /// The object's own content rectangle, in its own coordinates.
    virtual Rect localBounds() const = 0;
    /// Bounds in the coordinates of `space` (the object's parent when null).
    Rect bounds(const DisplayObject* space = nullptr) const;

    Container* parent() const { return _parent; }
    void removeFromParent();
    /// Top of the tree that holds this object.
    const DisplayObject* root() const;

    Matrix transformationMatrix() const;
    /// Maps this object's coordinates into those of `space` (the root when null).
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point p) const { return transformTo(nullptr).apply(p); }
    Point globalToLocal(Point p) const { return transformTo(nullptr).inverted().apply(p); }

    /// One touch handler an object: setting it again replaces it, so it is never registered twice.
    void setTouchHandler(TouchHandler handler) { _touchHandler = std::move(handler); }
    void clearTouchHandler() { _touchHandler = nullptr; }
    bool hasTouchHandler() const { return static_cast<bool>(_touchHandler); }
    const TouchHandler& touchHandler() const { return _touchHandler; }

    /// The deepest object under `local` that takes touches, or null.
    virtual DisplayObject* hitTest(Point local);
    virtual void render(RenderContext& ctx, const Matrix& toScreen, float alpha) const = 0;

    /// Raised by every change that alters the picture, so that a still scene is not redrawn.
    static std::uint64_t revision() { return s_revision; }
    static void touchRevision() { ++s_revision; }
    /// The revision of the last change to this object or to anything inside it.
    std::uint64_t stamp() const { return _stamp; }
    /// Raised when what an object draws can change without the object itself changing (a font arrives).
    static std::uint64_t looksEpoch() { return s_looksEpoch; }
    static void touchLooks() {
        ++s_looksEpoch;
        ++s_revision;
    }

protected:
    template <typename T> void set(T& field, T value) {
        if (field != value) {
            field = value;
            changed();
        }
    }
    /// Marks this object and the containers above it as changed.
    void changed();

private:
    friend class Container;
    static inline std::uint64_t s_revision = 1;
    static inline std::uint64_t s_looksEpoch = 1;

    float _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _pivotX = 0, _pivotY = 0, _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blend = BlendMode::Normal;
    std::optional<Glow> _glow;
    std::string _name;
    Container* _parent = nullptr;
    TouchHandler _touchHandler;
    // A new object counts as changed until a frame has been drawn after it.
    std::uint64_t _stamp = s_revision + 1;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
public:
    /// Adds on top; a child of another container is taken from it first.
    void addChild(const DisplayPtr& child) { addChildAt(child, numChildren()); }
    /// Inserts directly below the object that held `index`; a child already here is first taken out of
    /// the list, so the objects above it move down by one.
    void addChildAt(const DisplayPtr& child, int index);
    void setChildIndex(const DisplayPtr& child, int index) { addChildAt(child, index); }
    void removeChild(const DisplayPtr& child);
    void removeChildren();
    int getChildIndex(const DisplayObject* child) const;
    int numChildren() const { return static_cast<int>(_children.size()); }
    const DisplayPtr& childAt(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    const std::vector<DisplayPtr>& children() const { return _children; }

    /// In the container's own coordinates.
    void setClipRect(std::optional<Rect> clip) { set(_clip, clip); }
    const std::optional<Rect>& clipRect() const { return _clip; }

    /// A flattened container is drawn from a cached picture of its children until unflattened.
    void flatten() {
        _flattened = true;
        _flatValid = false;
        changed();
    }
    void unflatten() { set(_flattened, false); }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderContext& ctx, const Matrix& toScreen, float alpha) const override;

    Container() = default;
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

protected:
    void renderChildren(RenderContext& ctx, const Matrix& toScreen, float alpha) const;

private:
    /// Children that stand still over an opaque one beneath them, drawn once into a picture of their
    /// own and copied from it until one of them changes.
    struct StillRun {
        const DisplayObject* base = nullptr; // the opaque child at the bottom
        Matrix toScreen;                     // where the container was drawn when last seen
        float alpha = 1;
        PixelRect rect{};                                                    // what the base covers on screen
        std::vector<std::pair<const DisplayObject*, std::uint64_t>> members; // from the base up, stamped
        const DisplayObject* refused = nullptr; // the child above that could not join, as it was then
        std::uint64_t refusedStamp = 0;
        std::uint64_t epoch = 0;
        std::shared_ptr<GpuTexture> picture; // null: the run is too short to be worth one
        PixelRect shown{};                   // the part of `rect` on screen, which the picture holds
        bool built = false;
        bool seen = false; // in the frame being drawn
    };
    /// Draws the still run that starts at child `i`, if there is one worth a picture; returns the index
    /// after it, or `i` when the child is to be drawn as usual.
    std::size_t renderStillRun(RenderContext& ctx, std::size_t i, const Matrix& toScreen, float alpha) const;
    bool buildStillRun(RenderContext& ctx, StillRun& run, std::size_t i, const Matrix& toScreen,
                       float alpha) const;

    std::vector<DisplayPtr> _children;
    std::optional<Rect> _clip;
    bool _flattened = false;
    mutable bool _flatValid = false;
    mutable std::vector<DrawCall> _flatCache;
    mutable std::vector<StillRun> _stillRuns;
};

class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture) : _texture(std::move(texture)) {}
    const TexturePtr& texture() const { return _texture; }
    /// Takes the new texture's size too.
    void setTexture(TexturePtr texture);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { set(_color, rgb); }

    Rect localBounds() const override;
    void render(RenderContext& ctx, const Matrix& toScreen, float alpha) const override;

private:
    TexturePtr _texture;
    std::uint32_t _color = 0xFFFFFF;
};

/// A coloured rectangle.
class Quad : public DisplayObject {
public:
    Quad(float w, float h, std::uint32_t color = 0x000000) : _w(w), _h(h), _color(color) {}
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { set(_color, rgb); }
    void setSize(float w, float h) { set(_w, w), set(_h, h); }

    Rect localBounds() const override { return {0, 0, _w, _h}; }
    void render(RenderContext& ctx, const Matrix& toScreen, float alpha) const override;

private:
    float _w, _h;
    std::uint32_t _color;
};

/// Something that the engine moves on with the clock each step (see Scope::animate).
class Animated {
public:
    virtual ~Animated() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// Draws a list of textures in turn while it is on an animation clock (see Scope::animate).
class MovieClip : public Image, public Animated {
public:
    MovieClip(std::vector<TexturePtr> frames, float fps);
    void play() { _playing = true; }
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    int currentFrame() const { return _frame; }
    void advanceTime(double seconds) override;

private:
    std::vector<TexturePtr> _frames;
    float _fps;
    double _time = 0;
    int _frame = 0;
    bool _playing = true;
};

/// Helpers that keep a door's code short.
template <typename T, typename... A> std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

} // namespace qm
