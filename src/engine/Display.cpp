#include "engine/Display.h"

#include "engine/Render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Rect transformedBounds(const Matrix& m, const Rect& r) {
    Point corners[] = {{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (Point c : corners) {
        Point p = m.apply(c);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

void RenderContext::submit(DrawCall call) {
    if (capture) {
        call.clip = clip;
        capture->push_back(std::move(call));
        return;
    }
    std::optional<PixelRect> wanted;
    if (clip) {
        int l = static_cast<int>(std::floor(clip->x + 0.5f)),
            t = static_cast<int>(std::floor(clip->y + 0.5f));
        int r = static_cast<int>(std::floor(clip->right() + 0.5f));
        int b = static_cast<int>(std::floor(clip->bottom() + 0.5f));
        wanted = PixelRect{l, t, std::max(0, r - l), std::max(0, b - t)};
        if (wanted->width == 0 || wanted->height == 0) {
            return;
        }
    }
    auto same = [](const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height));
    };
    if (!clipApplied || !same(wanted, appliedClip)) {
        renderer->setClip(wanted);
        appliedClip = wanted;
        clipApplied = true;
    }
    // An opaque picture at full opacity covers what lies beneath whether blended or not: copying it
    // spares the renderer reading back every pixel under it.
    BlendMode blend = call.blend;
    if (blend == BlendMode::Normal && call.texture && call.texture->opaque() &&
        std::all_of(call.vertices.begin(), call.vertices.end(), [](const Vertex& v) { return v.a == 255; })) {
        blend = BlendMode::None;
    }
    renderer->drawTriangles(call.texture ? call.texture->id() : 0, call.vertices, call.indices, blend);
}

void RenderContext::quad(const Matrix& m, float w, float h, const Texture* texture, std::uint32_t rgb,
                         float alpha, BlendMode blend) {
    if (alpha <= 0 && blend != BlendMode::None) {
        return;
    }
    Rgb c = Rgb::of(rgb);
    std::uint8_t a = toByte(alpha);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        auto gw = static_cast<float>(texture->gpu->width()), gh = static_cast<float>(texture->gpu->height());
        u0 = static_cast<float>(texture->region.x) / gw;
        v0 = static_cast<float>(texture->region.y) / gh;
        u1 = static_cast<float>(texture->region.x + texture->region.width) / gw;
        v1 = static_cast<float>(texture->region.y + texture->region.height) / gh;
    }
    float x0 = 0, y0 = 0, x1 = w, y1 = h;
    if (texture && texture->trimmed()) {
        // Only the part of the picture that shows is drawn, where it lies in the whole.
        float fx = w / static_cast<float>(texture->frame.width),
              fy = h / static_cast<float>(texture->frame.height);
        x0 = static_cast<float>(texture->frame.x) * fx;
        y0 = static_cast<float>(texture->frame.y) * fy;
        x1 = x0 + static_cast<float>(texture->region.width) * fx;
        y1 = y0 + static_cast<float>(texture->region.height) * fy;
    }
    Point p0 = m.apply({x0, y0}), p1 = m.apply({x1, y0}), p2 = m.apply({x0, y1}), p3 = m.apply({x1, y1});
    DrawCall call;
    call.texture = texture ? texture->gpu : nullptr;
    call.vertices = {{p0.x, p0.y, u0, v0, c.r, c.g, c.b, a},
                     {p1.x, p1.y, u1, v0, c.r, c.g, c.b, a},
                     {p2.x, p2.y, u0, v1, c.r, c.g, c.b, a},
                     {p3.x, p3.y, u1, v1, c.r, c.g, c.b, a}};
    call.indices = {0, 1, 2, 1, 3, 2};
    call.blend = blend;
    submit(std::move(call));
}

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

void DisplayObject::setRotation(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r > 180) {
        r -= 360;
    } else if (r <= -180) {
        r += 360;
    }
    set(_rotation, r);
}

void DisplayObject::setAlpha(float v) {
    set(_alpha, std::clamp(v, 0.0f, 1.0f));
}
void DisplayObject::setVisible(bool v) {
    set(_visible, v);
}
void DisplayObject::setBlendMode(BlendMode b) {
    set(_blend, b);
}

void DisplayObject::setGlow(std::optional<Glow> g) {
    _glow = g;
    touchRevision();
}

Matrix DisplayObject::transformationMatrix() const {
    float rad = _rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    if (_rotation == 90 || _rotation == -90 || _rotation == 180) { // exact quarter turns
        cs = _rotation == 180 ? -1.0f : 0.0f;
        sn = _rotation == 180 ? 0.0f : (_rotation > 0 ? 1.0f : -1.0f);
    }
    Matrix m{_scaleX * cs, _scaleX * sn, -_scaleY * sn, _scaleY * cs, 0, 0};
    Point pv = m.apply({_pivotX, _pivotY});
    m.tx = _x - pv.x;
    m.ty = _y - pv.y;
    return m;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix m;
    for (const DisplayObject* o = this; o && o != space; o = o->_parent) {
        m = o->transformationMatrix() * m;
    }
    if (space && !(space == this)) {
        // `space` is not an ancestor: go through the root.
        bool ancestor = false;
        for (const DisplayObject* o = _parent; o; o = o->_parent) {
            ancestor = ancestor || o == space;
        }
        if (!ancestor) {
            return space->transformTo(nullptr).inverted() * transformTo(nullptr);
        }
    }
    return m;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Matrix m = space ? transformTo(space) : transformationMatrix();
    return transformedBounds(m, localBounds());
}

float DisplayObject::width() const {
    return bounds().width;
}
float DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(float w) {
    float own = localBounds().width;
    if (own != 0) {
        setScaleX((_scaleX < 0 ? -1.0f : 1.0f) * w / own);
    }
}

void DisplayObject::setHeight(float h) {
    float own = localBounds().height;
    if (own != 0) {
        setScaleY((_scaleY < 0 ? -1.0f : 1.0f) * h / own);
    }
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(shared_from_this());
    }
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->_parent) {
        o = o->_parent;
    }
    return o;
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable) {
        return nullptr;
    }
    return localBounds().contains(local) ? this : nullptr;
}

Container::~Container() {
    for (auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Container::addChildAt(const DisplayPtr& child, int index) {
    if (!child || child.get() == this) {
        return;
    }
    // `child` may be the old parent's own entry, which the erase below takes away, so only `keep` is
    // used from here on.
    DisplayPtr keep = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (keep->_parent) {
        Container* old = keep->_parent;
        auto it = std::find(old->_children.begin(), old->_children.end(), keep);
        if (it != old->_children.end()) {
            old->_children.erase(it);
        }
        keep->_parent = nullptr;
    }
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, keep);
    keep->_parent = this;
    touchRevision();
}

void Container::removeChild(const DisplayPtr& child) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        (*it)->_parent = nullptr;
        _children.erase(it);
        touchRevision();
    }
}

void Container::removeChildren() {
    auto old = std::move(_children);
    _children.clear();
    for (auto& child : old) {
        child->_parent = nullptr;
    }
    touchRevision();
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

DisplayPtr Container::childByName(const std::string& n) const {
    for (const auto& child : _children) {
        if (child->name() == n) {
            return child;
        }
    }
    return nullptr;
}

Rect Container::localBounds() const {
    if (_children.empty()) {
        return {};
    }
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& child : _children) {
        Rect b = child->bounds();
        minX = std::min(minX, b.x), minY = std::min(minY, b.y);
        maxX = std::max(maxX, b.right()), maxY = std::max(maxY, b.bottom());
    }
    Rect r{minX, minY, maxX - minX, maxY - minY};
    return _clip ? r.intersection(*_clip) : r;
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (_clip && !_clip->contains(local)) {
        return nullptr;
    }
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const DisplayPtr& child = *it;
        Point p = child->transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = child->hitTest(p)) {
            return hit;
        }
    }
    return nullptr;
}

void Container::renderChildren(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    std::optional<Rect> saved = ctx.clip;
    if (_clip) {
        Rect c = transformedBounds(toScreen, *_clip);
        ctx.clip = saved ? saved->intersection(c) : c;
        if (ctx.clip->width <= 0 || ctx.clip->height <= 0) {
            ctx.clip = saved;
            return;
        }
    }
    for (const auto& child : _children) {
        if (child->visible()) {
            child->render(ctx, toScreen * child->transformationMatrix(), alpha * child->alpha());
        }
    }
    ctx.clip = saved;
}

void Container::render(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    if (!_flattened) {
        renderChildren(ctx, toScreen, alpha);
        return;
    }
    if (!_flatValid) {
        // Record the children once, in the container's own coordinates at full opacity.
        _flatCache.clear();
        RenderContext recorder;
        recorder.capture = &_flatCache;
        renderChildren(recorder, Matrix{}, 1.0f);
        _flatValid = true;
    }
    for (const DrawCall& cached : _flatCache) {
        DrawCall call = cached;
        for (Vertex& v : call.vertices) {
            Point p = toScreen.apply({v.x, v.y});
            v.x = p.x, v.y = p.y;
            v.a = toByte(static_cast<float>(v.a) / 255.0f * alpha);
        }
        std::optional<Rect> saved = ctx.clip;
        if (cached.clip) {
            Rect c = transformedBounds(toScreen, *cached.clip);
            ctx.clip = saved ? saved->intersection(c) : c;
        }
        ctx.submit(std::move(call));
        ctx.clip = saved;
    }
}

void Image::setTexture(TexturePtr texture) {
    if (texture != _texture) {
        _texture = std::move(texture);
        touchRevision();
    }
}

Rect Image::localBounds() const {
    return _texture ? Rect{0, 0, _texture->width(), _texture->height()} : Rect{};
}

void Image::render(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    if (!_texture) {
        return;
    }
    float w = _texture->width(), h = _texture->height();
    if (glow()) {
        // A soft white rim: offset copies tinted with the glow colour, beneath the picture.
        const Glow& g = *glow();
        float d = 1.5f + 3.0f * g.blur;
        for (int i = 0; i < 8; ++i) {
            float ang = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
            Matrix shifted = toScreen;
            shifted.tx += d * std::cos(ang);
            shifted.ty += d * std::sin(ang);
            ctx.quad(shifted, w, h, _texture.get(), g.color, alpha * g.alpha * 0.5f, BlendMode::Add);
        }
    }
    ctx.quad(toScreen, w, h, _texture.get(), _color, alpha, blendMode());
}

void Quad::render(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    ctx.quad(toScreen, _w, _h, nullptr, _color, alpha, blendMode());
}

MovieClip::MovieClip(std::vector<TexturePtr> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _fps(fps) {}

void MovieClip::advanceTime(double seconds) {
    if (!_playing || _frames.empty() || _fps <= 0) {
        return;
    }
    _time += seconds;
    int frame = static_cast<int>(_time * _fps) % static_cast<int>(_frames.size());
    if (frame != _frame) {
        _frame = frame;
        setTexture(_frames[static_cast<std::size_t>(frame)]);
    }
}

} // namespace qm
