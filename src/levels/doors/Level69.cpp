#include "Assets.h"
#include "engine/Engine.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

using namespace qm;

/// A station platform whose doorway hides behind a sliding-tile picture of the evening train: fifteen
/// tiles and a gap on a board of four by four. A tap slides a tile beside the gap into it; with every
/// tile home and the gap at the bottom right, the board fades and the door opens.
class Level69 final : public DoorShell {
public:
    Level69() : DoorShell(69) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .opaque = true});
        _imgBg = make<Quad>(192.0f, 192.0f, 0x000000);
        _imgBg->setPosition(ORIGIN.x, ORIGIN.y);
        addChild(_imgBg);
        for (int k = 1; k <= 15; ++k) {
            auto tile = make<Image>(Assets::texture("p" + std::to_string(k) + "_69"));
            addChild(tile);
            tile->setTouchHandler([this, k](const TouchEvent& e) {
                if (e.began()) {
                    onItemTouched(k);
                }
            });
            _tiles[static_cast<std::size_t>(k - 1)] = tile;
            _items[static_cast<std::size_t>((k - 1) / 4)][static_cast<std::size_t>((k - 1) % 4)] = k;
        }
        deal();
        ALevel::initialize();
    }

private:
    static constexpr Point ORIGIN{64, 67};
    static constexpr float CELL = 48;
    static constexpr int SHUFFLE_MOVES = 160;
    using Board = std::array<std::array<int, 4>, 4>; // tile numbers, 0 for the gap

    // The gap walks at random from the home arrangement, never straight back, so the deal can always be
    // slid home; a walk that happens to end at home walks on.
    void deal() {
        auto& engine = Engine::current();
        int gr = 3, gc = 3, last = -1;
        for (int moves = 0; moves < SHUFFLE_MOVES || _items == home(); ++moves) {
            static constexpr std::array<std::pair<int, int>, 4> STEPS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
            int d = 0;
            int r = 0, c = 0;
            do {
                d = engine.randomInt(0, 3);
                r = gr + STEPS[static_cast<std::size_t>(d)].first;
                c = gc + STEPS[static_cast<std::size_t>(d)].second;
            } while (r < 0 || r > 3 || c < 0 || c > 3 || (d ^ 1) == last);
            std::swap(cell(gr, gc), cell(r, c));
            gr = r, gc = c, last = d;
        }
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                if (int k = cell(r, c)) {
                    place(k, r, c);
                }
            }
        }
    }

    static Board home() {
        Board b{};
        for (int k = 1; k <= 15; ++k) {
            b[static_cast<std::size_t>((k - 1) / 4)][static_cast<std::size_t>((k - 1) % 4)] = k;
        }
        return b;
    }

    int& cell(int r, int c) { return _items[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

    void place(int k, int r, int c) {
        _tiles[static_cast<std::size_t>(k - 1)]->setPosition(ORIGIN.x + CELL * static_cast<float>(c),
                                                             ORIGIN.y + CELL * static_cast<float>(r));
    }

    void onItemTouched(int k) {
        playSound("btnClick");
        int r = 0, c = 0;
        for (int i = 0; i < 16; ++i) {
            if (cell(i / 4, i % 4) == k) {
                r = i / 4, c = i % 4;
            }
        }
        // Above, below, left, right: the first empty neighbour takes the tile.
        static constexpr std::array<std::pair<int, int>, 4> NEIGHBOURS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        for (auto [dr, dc] : NEIGHBOURS) {
            int nr = r + dr, nc = c + dc;
            if (nr >= 0 && nr < 4 && nc >= 0 && nc < 4 && cell(nr, nc) == 0) {
                std::swap(cell(r, c), cell(nr, nc));
                place(k, nr, nc);
                break;
            }
        }
        if (_items == home()) {
            cuickComplete();
            openDoorsAfter(300ms);
        }
    }

    // The board fades away as it stands.
    void cuickComplete() override {
        if (_done) {
            return;
        }
        _done = true;
        for (const auto& tile : _tiles) {
            tile->clearTouchHandler();
        }
        for (const DisplayPtr& o : boardObjects()) {
            scope().tween(o, 0.3).fadeTo(0).ease(Ease::Linear);
        }
    }

    std::array<DisplayPtr, 16> boardObjects() const {
        std::array<DisplayPtr, 16> all;
        all[0] = _imgBg;
        std::copy(_tiles.begin(), _tiles.end(), all.begin() + 1);
        return all;
    }

    std::shared_ptr<Quad> _imgBg;
    std::array<std::shared_ptr<Image>, 15> _tiles;
    Board _items{};
    bool _done = false;
};

QM_REGISTER_DOOR(69, Level69)
