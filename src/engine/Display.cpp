/*
 * Places, hit-tests and draws a tree of display objects. A render pass walks down the tree,
 * multiplying matrices and opacities, until pictures and rectangles become DrawCalls; these go
 * through RenderContext::submit to the renderer, or into a list when the context is capturing.
 * Containers use that capture to build two caches: the call list of a flattened container, and the
 * pictures of children that stand still. One shared revision counter drives the second cache:
 * changed() raises it and stamps the object and its ancestors, and later frames compare those
 * stamps. Code that alters how an object looks must therefore go through set() or changed(), or a
 * stale picture may stay on screen.
 */
#include "engine/Display.h"

#include "engine/Render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

namespace {

// Clamps before scaling, so out-of-range input cannot wrap around in the byte. Rounding is to the
// nearest: 0.5 gives 127.5 and so 128, and 0.999 already gives 255.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Takes the upright box around the four mapped corners. For a turned rectangle that box is larger
// than the rectangle itself, so a clip put through here can let more show than the exact shape
// would.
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
    // While recording, the call is stored with the clip in force now, unrounded and without the
    // origin shift. No renderer is needed on this path; rounding and shifting happen when the call
    // is submitted again to a drawing context.
    if (capture) {
        call.clip = clip;
        capture->push_back(std::move(call));
        return;
    }
    std::optional<PixelRect> wanted;
    if (clip) {
        // Each edge is rounded on its own rather than the width, so two clips that share an edge
        // still meet without a gap or overlap. A clip from 10.4 to 20.6 becomes 10 to 21, which is
        // 11 pixels wide.
        int l = static_cast<int>(std::floor(clip->x + 0.5f)),
            t = static_cast<int>(std::floor(clip->y + 0.5f));
        int r = static_cast<int>(std::floor(clip->right() + 0.5f));
        int b = static_cast<int>(std::floor(clip->bottom() + 0.5f));
        // The origin is taken off after rounding, so a clip falls on the same pixels in a kept
        // picture as on screen. Edges that cross give a size of 0, and the call is then dropped.
        wanted = PixelRect{l - originX, t - originY, std::max(0, r - l), std::max(0, b - t)};
        if (wanted->width == 0 || wanted->height == 0) {
            return;
        }
    }
    if (originX != 0 || originY != 0) {
        // Into a kept picture: the same pixels as on screen, moved by whole pixels, so they come out the
        // same.
        for (Vertex& v : call.vertices) {
            v.x -= static_cast<float>(originX);
            v.y -= static_cast<float>(originY);
        }
    }
    auto same = [](const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height));
    };
    // The renderer is told about the clip only when it differs from the last one sent. Code that
    // disturbs the renderer's clip by another route must reset clipApplied, as buildStillRun does
    // after switching targets.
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
    // Under the other modes an invisible quad changes nothing and is skipped. With None the pixels
    // are replaced instead of blended, so even zero opacity has an effect and the call must go on.
    if (alpha <= 0 && blend != BlendMode::None) {
        return;
    }
    Rgb c = Rgb::of(rgb);
    std::uint8_t a = toByte(alpha);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        auto gw = static_cast<float>(texture->gpu->width()), gh = static_cast<float>(texture->gpu->height());
        // The texture may be one region of a larger GPU picture, so its edges become fractions of
        // the whole: a region at x 64, 32 wide, in a picture 256 wide gives u from 0.25 to 0.375.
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
        // Scales from the untrimmed frame size to the size asked for. With a frame 100 wide drawn
        // at w = 50, fx is 0.5, so a region 60 wide lying at 10 covers 5 to 35.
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
    // Two triangles that share the edge between the top right (1) and bottom left (2) corners.
    call.indices = {0, 1, 2, 1, 3, 2};
    call.blend = blend;
    submit(std::move(call));
}

// Stamps the whole chain up to the root with the new revision, so a container's stamp alone tells
// whether anything inside it has changed. The counter goes up first, which puts the stamp above
// the revision of any frame already drawn.
void DisplayObject::changed() {
    ++s_revision;
    for (DisplayObject* o = this; o; o = o->_parent) {
        o->_stamp = s_revision;
    }
}

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

// The angle is wrapped before set() compares it, so turning by a full circle does not count as a
// change. The quarter-turn test in transformationMatrix also relies on the wrapped range.
void DisplayObject::setRotation(float degrees) {
    set(_rotation, wrapDegrees(degrees));
}

// Clamped before the comparison: setting 2 on an object already at 1 raises no revision.
void DisplayObject::setAlpha(float v) {
    set(_alpha, std::clamp(v, 0.0f, 1.0f));
}
void DisplayObject::setVisible(bool v) {
    set(_visible, v);
}
void DisplayObject::setBlendMode(BlendMode b) {
    set(_blend, b);
}

// Glow has no comparison operator, so set() cannot be used here, and each call counts as a change
// even when the glow is the same.
void DisplayObject::setGlow(std::optional<Glow> g) {
    _glow = g;
    changed();
}

// Scales, then rotates, then moves so that the pivot lands on (_x, _y). With x = 100, pivot x =
// 10, scale 2 and no rotation, the pivot maps to 20 and tx becomes 80.
Matrix DisplayObject::transformationMatrix() const {
    float rad = _rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // In float, the cosine of 90 degrees and the sine of 180 come out tiny but not zero. Exact
    // values keep edges on whole pixels, and let two nested half turns cancel to the upright
    // matrix that opaqueCover asks for.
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

// Multiplies the matrices from this object upwards and stops before `space`, whose own matrix is
// not included. With null the walk also takes in the root's own matrix, so global coordinates are
// those outside the root. When `space` is this object the result is the identity.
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
            // Maps this object out to global coordinates and then back down into `space`. The
            // recursion ends at once, because both inner calls pass null.
            return space->transformTo(nullptr).inverted() * transformTo(nullptr);
        }
    }
    return m;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    // Null means the parent here but the root in transformTo, so it must not simply be passed on.
    Matrix m = space ? transformTo(space) : transformationMatrix();
    return transformedBounds(m, localBounds());
}

float DisplayObject::width() const {
    return bounds().width;
}
float DisplayObject::height() const {
    return bounds().height;
}

// Works from the unscaled content width and keeps a mirrored object mirrored: content 50 wide at
// scale -1, set to 100, ends at scale -2. Content of zero width cannot be scaled to a size, so the
// call does nothing.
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

// The object must be owned by a shared_ptr, or shared_from_this throws. If the parent held the
// last reference, the object is destroyed before this returns, so callers that still need it must
// hold their own pointer.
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

// Children are shared and may outlive the container, so their raw parent pointers are cleared
// here; otherwise a later changed() or root() on such a child would follow a dangling pointer.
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
        // The old parent is stamped as well, since it no longer draws the child. When a child
        // moves within one container, `old` is this container, and it is stamped again below.
        old->changed();
    }
    // Clamped only after the removal, because the child may have come from this very list. With A,
    // B, C, placing A at index 2 first leaves B, C and ends as B, C, A; an index beyond the end
    // adds on top.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, keep);
    keep->_parent = this;
    changed();
}

void Container::removeChild(const DisplayPtr& child) {
    // A pointer that is not in the list is ignored and raises no revision. The parent link is
    // cleared before the erase, as the erase may destroy the child.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        (*it)->_parent = nullptr;
        _children.erase(it);
        changed();
    }
}

void Container::removeChildren() {
    // The children are moved out first and released only when `old` goes at the end, so a child's
    // destructor finds the container already empty. The clear() is needed because a moved-from
    // vector has no guaranteed contents.
    auto old = std::move(_children);
    _children.clear();
    for (auto& child : old) {
        child->_parent = nullptr;
    }
    // Still runs refer to children by raw pointer and hold GPU pictures, so both are let go here.
    _stillRuns.clear();
    changed();
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Joins the children's bounds in this container's coordinates, hidden children included. An empty
// container reports a zero rectangle at its origin rather than an infinite one.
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

// Tries the children from the top down, the reverse of drawing order, so the one seen in front
// wins. The container never returns itself: a point between its children gives null. Hiding it, or
// making it untouchable, shuts off everything inside.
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

namespace {

/// The whole pixels that an object covers with opaque paint on screen, when it is a picture or a
/// rectangle drawn upright, unfaded, at whole-pixel edges.
std::optional<PixelRect> opaqueCover(const DisplayObject& o, const Matrix& m, float alpha) {
    // The test uses the byte that would really be drawn, so 0.999 still counts as unfaded. A glow
    // paints outside the rectangle and Add lets what is beneath show through, so neither can serve
    // as a cover.
    if (toByte(alpha) != 255 || o.glow() || o.blendMode() == BlendMode::Add) {
        return std::nullopt;
    }
    Rect own;
    if (const auto* image = dynamic_cast<const Image*>(&o)) {
        const TexturePtr& t = image->texture();
        // A trimmed picture leaves part of its frame unpainted, so its bounds would claim more
        // than it covers.
        if (!t || !t->gpu || !t->gpu->opaque() || t->trimmed()) {
            return std::nullopt;
        }
        own = image->localBounds();
    } else if (const auto* quad = dynamic_cast<const Quad*>(&o)) {
        own = quad->localBounds();
    } else {
        return std::nullopt;
    }
    // Only an upright, unmirrored matrix maps the rectangle onto a plain pixel rectangle. Written
    // as !(x > 0), the test turns away NaN as well.
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) {
        return std::nullopt;
    }
    Point p0 = m.apply({0, 0}), p1 = m.apply({own.width, own.height});
    for (float v : {p0.x, p0.y, p1.x, p1.y}) {
        // Edges have to be whole already; nothing is rounded into place. Up to the limit of a
        // million, a float holds whole numbers exactly, so the casts to int below lose nothing.
        if (v != std::round(v) || std::fabs(v) > 1e6f) {
            return std::nullopt;
        }
    }
    PixelRect r{static_cast<int>(p0.x), static_cast<int>(p0.y), static_cast<int>(p1.x - p0.x),
                static_cast<int>(p1.y - p0.y)};
    if (r.width <= 0 || r.height <= 0) {
        return std::nullopt;
    }
    return r;
}

/// Whether every triangle recorded lies within `r`, once cut by its own clip and by the screen: what
/// falls off the screen shows nowhere, so it may lie outside too.
bool drawsWithin(const std::vector<DrawCall>& calls, std::size_t from, const PixelRect& r,
                 const PixelRect& screen) {
    // Allows for float error in mapped corners, so a child that ends exactly on the base's edge is
    // not refused.
    constexpr float SLACK = 1e-3f;
    for (std::size_t k = from; k < calls.size(); ++k) {
        const DrawCall& call = calls[k];
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Vertex& v : call.vertices) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        Rect box{minX, minY, maxX - minX, maxY - minY};
        if (call.clip) {
            box = box.intersection(*call.clip);
        }
        box = box.intersection(Rect{static_cast<float>(screen.x), static_cast<float>(screen.y),
                                    static_cast<float>(screen.width), static_cast<float>(screen.height)});
        if (box.width <= 0 || box.height <= 0) {
            continue;
        }
        if (!(box.x >= static_cast<float>(r.x) - SLACK && box.y >= static_cast<float>(r.y) - SLACK &&
              box.right() <= static_cast<float>(r.x + r.width) + SLACK &&
              box.bottom() <= static_cast<float>(r.y + r.height) + SLACK)) {
            return false;
        }
    }
    return true;
}

bool samePixels(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Compared exactly: the smallest drift counts as a move, because a kept picture is right only for
// the very matrix it was drawn with.
bool sameMatrix(const Matrix& p, const Matrix& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

} // namespace

void Container::renderChildren(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    std::optional<Rect> saved = ctx.clip;
    if (_clip) {
        Rect c = transformedBounds(toScreen, *_clip);
        ctx.clip = saved ? saved->intersection(c) : c;
        // Nothing can show, so the children are skipped. Leaving before the runs are marked or
        // erased also keeps their pictures for when the container comes back into view.
        if (ctx.clip->width <= 0 || ctx.clip->height <= 0) {
            ctx.clip = saved;
            return;
        }
    }
    // Runs need a real renderer to draw into. While recording they are left out, so a nested
    // container puts its plain calls into the list instead of a copy of a picture.
    bool keeping = ctx.keepPictures && ctx.renderer && !ctx.capture;
    for (StillRun& run : _stillRuns) {
        run.seen = false;
    }
    for (std::size_t i = 0; i < _children.size();) {
        if (keeping) {
            // A result above `i` means children `i` up to but not including `after` are already on
            // screen as one copy; a result of `i` means this child is drawn as usual.
            std::size_t after = renderStillRun(ctx, i, toScreen, alpha);
            if (after > i) {
                i = after;
                continue;
            }
        }
        const DisplayPtr& child = _children[i++];
        if (child->visible()) {
            child->render(ctx, toScreen * child->transformationMatrix(), alpha * child->alpha());
        }
    }
    // Only a keeping pass marks runs as seen. Erasing after a recording pass would throw away
    // pictures that are still good.
    if (keeping) {
        // Runs whose base is gone or no longer opaque let their pictures go.
        std::erase_if(_stillRuns, [](const StillRun& run) { return !run.seen; });
    }
    ctx.clip = saved;
}

std::size_t Container::renderStillRun(RenderContext& ctx, std::size_t i, const Matrix& toScreen,
                                      float alpha) const {
    const DisplayObject& base = *_children[i];
    if (!base.visible()) {
        return i;
    }
    std::optional<PixelRect> rect =
        opaqueCover(base, toScreen * base.transformationMatrix(), alpha * base.alpha());
    if (!rect) {
        return i;
    }
    // Found by the base's address alone; the stamps and the rectangle are checked below before a
    // picture is reused.
    auto found = std::find_if(_stillRuns.begin(), _stillRuns.end(),
                              [&](const StillRun& r) { return r.base == &base; });
    if (found == _stillRuns.end()) {
        // First seen: the container must hold its place for a frame before a picture pays.
        _stillRuns.push_back(StillRun{&base, toScreen, alpha});
        _stillRuns.back().seen = true;
        return i;
    }
    StillRun& run = *found;
    run.seen = true;
    bool settled = sameMatrix(run.toScreen, toScreen) && run.alpha == alpha;
    run.toScreen = toScreen;
    run.alpha = alpha;
    // A moving or fading container, or a changed base, makes the run start again: this frame is
    // drawn plainly, and the picture is built once a later frame finds everything unchanged.
    if (!settled || base.stamp() > ctx.drawnRevision) {
        run.built = false;
        return i;
    }
    // The size check comes before the loop because children may have been removed, and the loop
    // indexes up to i + members.size() - 1.
    bool holds = run.built && run.epoch == looksEpoch() && samePixels(run.rect, *rect) &&
                 i + run.members.size() <= _children.size();
    for (std::size_t k = 0; holds && k < run.members.size(); ++k) {
        const DisplayObject* child = _children[i + k].get();
        // Both the object and its stamp must match at the same position, which catches reordering,
        // replacement and a change deep inside a member.
        holds = run.members[k].first == child && run.members[k].second == child->stamp();
    }
    if (holds) {
        // The run may grow by the child above it, once that child has stood still for a frame.
        std::size_t next = i + run.members.size();
        if (next < _children.size()) {
            const DisplayObject* above = _children[next].get();
            // A child refused before and unchanged since would be refused again, so the picture
            // stays as it is. A child that has just changed is left out too. Otherwise the run is
            // rebuilt to let it join: once a hero that walked over a still background stops, it
            // becomes part of the picture.
            bool refusedAsIs = above == run.refused && above->stamp() == run.refusedStamp;
            holds = refusedAsIs || above->stamp() > ctx.drawnRevision;
        }
    }
    if (!holds && !buildStillRun(ctx, run, i, toScreen, alpha)) {
        return i;
    }
    // The run was judged not worth a picture. It stays marked as built, so that judgement is not
    // repeated on each frame.
    if (!run.picture) {
        return i;
    }
    // The picture is opaque, so this is a plain copy of its pixels.
    auto l = static_cast<float>(run.shown.x), t = static_cast<float>(run.shown.y);
    auto r = static_cast<float>(run.shown.x + run.shown.width);
    auto b = static_cast<float>(run.shown.y + run.shown.height);
    DrawCall copy;
    copy.texture = run.picture;
    copy.vertices = {{l, t, 0, 0, 255, 255, 255, 255},
                     {r, t, 1, 0, 255, 255, 255, 255},
                     {l, b, 0, 1, 255, 255, 255, 255},
                     {r, b, 1, 1, 255, 255, 255, 255}};
    copy.indices = {0, 1, 2, 1, 3, 2};
    ctx.submit(std::move(copy));
    return i + run.members.size();
}

bool Container::buildStillRun(RenderContext& ctx, StillRun& run, std::size_t i, const Matrix& toScreen,
                              float alpha) const {
    // Set at the start so that an outcome without a picture is remembered too.
    run.built = true;
    run.epoch = looksEpoch();
    // Dereferenced without a check: renderStillRun must already have got a rectangle from
    // opaqueCover with these same arguments.
    run.rect = *opaqueCover(*_children[i], toScreen * _children[i]->transformationMatrix(),
                            alpha * _children[i]->alpha());
    run.members.clear();
    run.refused = nullptr;
    run.refusedStamp = 0;
    // Record what each child would draw, with no clip from outside: the copy is clipped instead.
    std::vector<DrawCall> calls;
    RenderContext recorder;
    recorder.capture = &calls;
    std::size_t drawing = 0;
    for (std::size_t k = i; k < _children.size(); ++k) {
        const DisplayObject& child = *_children[k];
        if (child.stamp() > ctx.drawnRevision) {
            break; // changed since the last frame: it may well change again
        }
        std::size_t before = calls.size();
        if (child.visible()) {
            child.render(recorder, toScreen * child.transformationMatrix(), alpha * child.alpha());
        }
        // A child that paints beyond the base cannot live in its picture. Its calls are removed
        // and the run ends here; taking a later child instead would put that one beneath the
        // refused child.
        if (!drawsWithin(calls, before, run.rect, ctx.screen)) {
            run.refused = &child;
            run.refusedStamp = child.stamp();
            calls.resize(before);
            break;
        }
        // Counts the children that draw something. Hidden ones still join as members, so that
        // showing one later alters its stamp and breaks the run.
        drawing += calls.size() > before ? 1 : 0;
        run.members.emplace_back(&child, child.stamp());
    }
    PixelRect shown = run.rect;
    // Cuts the picture to the part on screen: a base from -20 to 380 on a screen from 0 to 320
    // gives l = 0, r = 320 and a picture 320 wide.
    int l = std::max(shown.x, ctx.screen.x), t = std::max(shown.y, ctx.screen.y);
    int r = std::min(shown.x + shown.width, ctx.screen.x + ctx.screen.width);
    int b = std::min(shown.y + shown.height, ctx.screen.y + ctx.screen.height);
    shown = PixelRect{l, t, r - l, b - t};
    if (drawing < 2 || shown.width <= 0 || shown.height <= 0) {
        run.picture.reset(); // nothing to gain over drawing the base alone
        return true;
    }
    // The old picture is drawn over again when it has the same place and size, which saves making
    // a new target when only the contents changed.
    if (!run.picture || !samePixels(run.shown, shown)) {
        run.picture = GpuTexture::target(*ctx.renderer, shown.width, shown.height);
        if (run.picture->id() == 0) {
            run.picture.reset();
            return true;
        }
        // This holds because the base is drawn first and covers every pixel of the picture. For
        // the same reason the target needs no clearing, and submit can copy it without blending.
        run.picture->setOpaque(true);
    }
    run.shown = shown;
    Renderer& renderer = *ctx.renderer;
    renderer.setTarget(run.picture->id());
    RenderContext into;
    into.renderer = &renderer;
    into.originX = shown.x;
    into.originY = shown.y;
    for (DrawCall& call : calls) {
        // The recorded clip is still in screen pixels; submit shifts it by the same origin as the
        // vertices, so screen pixel (shown.x, shown.y) lands at (0, 0) in the picture.
        into.clip = call.clip;
        into.submit(std::move(call));
    }
    renderer.setTarget(0);
    ctx.clipApplied = false; // the screen's clip was lifted
    return true;
}

void Container::render(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    if (!_flattened) {
        renderChildren(ctx, toScreen, alpha);
        return;
    }
    // Once recorded, the list is used until flatten() is called again, so later changes to the
    // children do not show before then.
    if (!_flatValid) {
        // Record the children once, in the container's own coordinates at full opacity.
        _flatCache.clear();
        RenderContext recorder;
        recorder.capture = &_flatCache;
        // Starting from the identity leaves the recorded vertices and clips free of the
        // container's place and opacity, so it can move or fade without a new recording.
        renderChildren(recorder, Matrix{}, 1.0f);
        _flatValid = true;
    }
    for (const DrawCall& cached : _flatCache) {
        // Works on a copy, since the cached call must stay in the container's coordinates for the
        // next frame.
        DrawCall call = cached;
        for (Vertex& v : call.vertices) {
            Point p = toScreen.apply({v.x, v.y});
            v.x = p.x, v.y = p.y;
            // Combines recorded and current opacity: a vertex stored as 128 and drawn at 0.5 gives
            // 64.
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
        changed();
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
        // A soft rim in the glow's colour: offset copies tinted with it, beneath the picture.
        const Glow& g = *glow();
        // The offset is added to tx and ty after the object's own transform, so the rim keeps its
        // width however the image is scaled. The default blur of 0.5 gives a distance of 3.
        float d = 1.5f + 3.0f * g.blur;
        for (int i = 0; i < 8; ++i) {
            float ang = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
            Matrix shifted = toScreen;
            shifted.tx += d * std::cos(ang);
            shifted.ty += d * std::sin(ang);
            // Eight copies, 45 degrees apart, each at half the glow's opacity; Add makes them
            // build up where they overlap.
            ctx.quad(shifted, w, h, _texture.get(), g.color, alpha * g.alpha * 0.5f, BlendMode::Add);
        }
    }
    ctx.quad(toScreen, w, h, _texture.get(), _color, alpha, blendMode());
}

void Quad::render(RenderContext& ctx, const Matrix& toScreen, float alpha) const {
    ctx.quad(toScreen, _w, _h, nullptr, _color, alpha, blendMode());
}

// The Image base is initialised before _frames, so the first texture is read before the vector is
// moved from. With no frames the texture is null and nothing is drawn.
MovieClip::MovieClip(std::vector<TexturePtr> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _fps(fps) {}

void MovieClip::advanceTime(double seconds) {
    if (!_playing || _frames.empty() || _fps <= 0) {
        return;
    }
    _time += seconds;
    // The frame comes from the total playing time, so a long step skips frames instead of falling
    // behind, and the list loops. At 10 fps with 4 frames, 0.75 seconds gives 7 and so frame 3.
    int frame = static_cast<int>(_time * _fps) % static_cast<int>(_frames.size());
    // Steps that stay on the same frame leave the texture alone and raise no revision, so a slow
    // clip does not force a redraw at each step.
    if (frame != _frame) {
        _frame = frame;
        setTexture(_frames[static_cast<std::size_t>(frame)]);
    }
}

} // namespace qm
