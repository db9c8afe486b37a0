#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Drags.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

using namespace qm;

/// A chapel's vestry, where the quilt for the feast is being pieced. Sixteen patches of four kinds lie
/// round the quilting frame before the door; laid into its sixteen squares so that no two alike touch
/// side by side or one above the other, as on the finished quilt hanging by the wall, they open the door.
class Level94 final : public DoorShell {
public:
    Level94() : DoorShell(94) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowY = 160, .opaque = true});
        _table = make<Image>(Assets::texture("table94"));
        _table->setPosition(63, 64.5f);
        addChild(_table);
        for (std::size_t k = 0; k < _items.size(); ++k) {
            for (std::size_t j = 0; j < _items[k].size(); ++j) {
                auto piece = make<Image>(Assets::texture("item" + std::to_string(k + 1) + "_94"));
                piece->setName(std::to_string(k));
                Point at = startPoint(k, j);
                piece->setPosition(at.x, at.y);
                piece->setTouchHandler([this, piece](const TouchEvent& e) { onItemTouched(e, piece); });
                addChild(piece);
                _items[k][j] = piece;
            }
        }
        _placedItems = {};
        ALevel::initialize();
    }

private:
    using Piece = std::shared_ptr<Image>;
    static constexpr float PITCH = 49.5f;

    static Point startPoint(std::size_t kind, std::size_t j) {
        auto step = static_cast<float>(j);
        switch (kind) {
        case 0:
            return {9, 66 + 50 * step};
        case 1:
            return {270, 66 + 50 * step};
        case 2:
            return {65 + PITCH * step, 259};
        default:
            return {65 + PITCH * step, 304};
        }
    }

    void onItemTouched(const TouchEvent& e, const Piece& piece) {
        if (e.began()) {
            for (auto& row : _placedItems) {
                for (auto& cell : row) {
                    if (cell == piece) {
                        cell = nullptr;
                    }
                }
            }
        }
        _drag.handle(e, piece);
    }

    // The enlarged piece's top-left, strictly inside the frame's squares.
    static bool overTable(const DisplayPtr& piece) {
        return piece->x() > 42 && piece->x() < 237 && piece->y() > 45 && piece->y() < 237;
    }

    void dropOnTable(const DisplayPtr& dropped) {
        playSound("mailbox");
        auto r = static_cast<std::size_t>(std::floor((dropped->y() - 45) / PITCH));
        auto c = static_cast<std::size_t>(std::floor((dropped->x() - 42) / PITCH));
        Piece piece = std::static_pointer_cast<Image>(dropped);
        Piece& cell = _placedItems[r][c];
        if (cell && cell != piece) {
            // The patch there is pushed off, to the first place of the left-hand pile.
            scope().tween(cell, 0.25).moveTo(9, 66);
        }
        cell = piece;
        scope()
            .tween(piece, 0.25)
            .moveTo(65 + PITCH * static_cast<float>(c), 66 + PITCH * static_cast<float>(r))
            .scaleTo(1)
            .ease(Ease::Linear)
            .onComplete([this] { checkSolution(); });
    }

    void missTable(const DisplayPtr& piece) {
        playSound("bookHit");
        zoomOutItem(piece, 0.1);
    }

    void checkSolution() {
        if (_done) {
            return;
        }
        for (std::size_t r = 0; r < 4; ++r) {
            for (std::size_t c = 0; c < 4; ++c) {
                const Piece& cell = _placedItems[r][c];
                if (!cell ||
                    (r > 0 && _placedItems[r - 1][c] && _placedItems[r - 1][c]->name() == cell->name()) ||
                    (c > 0 && _placedItems[r][c - 1] && _placedItems[r][c - 1]->name() == cell->name())) {
                    return;
                }
            }
        }
        openDoorsAfter(300ms);
    }

    // The frame and every patch fade away, wherever they lie.
    void cuickComplete() override {
        _done = true;
        for (const auto& kind : _items) {
            for (const auto& piece : kind) {
                piece->clearTouchHandler();
                fadeAway(piece);
            }
        }
        fadeAway(_table);
    }

    void fadeAway(const DisplayPtr& item) {
        scope().killTweensOf(item);
        scope().tween(item, 0.3).fadeTo(0).ease(Ease::Linear);
    }

    Piece _table;
    std::array<std::array<Piece, 4>, 4> _items;
    std::array<std::array<Piece, 4>, 4> _placedItems;
    bool _done = false;
    ZoomDrag _drag{*this,
                   {.zoom = 1.2f,
                    .zoomTime = 0.1,
                    .hits = [](const DisplayPtr& piece) { return overTable(piece); },
                    .onHit = [this](const DisplayPtr& piece) { dropOnTable(piece); },
                    .onMiss = [this](const DisplayPtr& piece) { missTable(piece); }}};
};

QM_REGISTER_DOOR(94, Level94)
