#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/DoorShell.h"
#include "levels/mechanisms/Motion.h"

#include <array>
#include <memory>
#include <optional>

using namespace qm;

/// A water maze of five rows of three cells built over the door, with an outlet in the middle cell and
/// fourteen air bubbles trapped in the rest. A tapped bubble rises one cell towards whichever edge of
/// the phone is held up, unless a wall or another bubble is in the way; a bubble that rises into the
/// outlet is gone. The valve on the right refills the maze as it was, and the door opens when the last
/// bubble has left.
class Level98 final : public DoorShell {
public:
    Level98() : DoorShell(98) {}

    void initialize() override {
        buildDoorShell({.left = {105, 106}, .rightX = 162, .arrowY = 140});
        _map = make<Image>(Assets::texture("map98"));
        _map->setPosition(110, 106);
        addChild(_map);
        for (std::size_t i = 0; i < _balls.size(); ++i) {
            auto ball = make<Image>(Assets::texture("ball98"));
            ball->setTouchHandler([this, i](const TouchEvent& e) {
                if (e.began()) {
                    onBallTouched(i);
                }
            });
            addChild(ball);
            _balls[i] = ball;
        }
        refill();
        _resetBtn = addHotspot({254, 155}, {48, 41}, [this](const TouchEvent& e) {
            if (e.began()) {
                onResetTouched();
            }
        });
        _accelerometer.listen(scope());
        ALevel::initialize();
    }

private:
    static constexpr int ROWS = 5, COLUMNS = 3;
    static constexpr int HOLE_ROW = 2, HOLE_COLUMN = 1;
    static constexpr float TILTED = 0.8f;
    static constexpr std::size_t NO_BALL = 99;

    struct Cell {
        int row, column;
        bool operator==(const Cell&) const = default;
    };
    // Pairs of neighbouring cells with a wall between them.
    static constexpr std::array<std::pair<Cell, Cell>, 7> WALLS{{
        {{0, 0}, {1, 0}},
        {{0, 1}, {1, 1}},
        {{1, 2}, {2, 2}},
        {{2, 2}, {3, 2}},
        {{3, 0}, {4, 0}},
        {{3, 1}, {4, 1}},
        {{3, 0}, {3, 1}},
    }};

    static Point cellPoint(Cell c) { return {113.0f + 38 * c.column, 109.0f + 30 * c.row}; }
    static bool isHole(Cell c) { return c.row == HOLE_ROW && c.column == HOLE_COLUMN; }
    static bool walled(Cell a, Cell b) {
        for (const auto& [p, q] : WALLS) {
            if ((p == a && q == b) || (p == b && q == a)) {
                return true;
            }
        }
        return false;
    }

    /// The bubbles in their start cells, row by row, with the outlet left free.
    void refill() {
        std::size_t next = 0;
        for (int r = 0; r < ROWS; ++r) {
            for (int c = 0; c < COLUMNS; ++c) {
                if (isHole({r, c})) {
                    _grid[r][c] = NO_BALL;
                    continue;
                }
                const auto& ball = _balls[next];
                scope().killTweensOf(ball);
                Point p = cellPoint({r, c});
                ball->setPosition(p.x, p.y);
                ball->setVisible(true);
                _grid[r][c] = next++;
            }
        }
    }

    std::optional<Cell> cellOf(std::size_t ball) const {
        for (int r = 0; r < ROWS; ++r) {
            for (int c = 0; c < COLUMNS; ++c) {
                if (_grid[r][c] == ball) {
                    return Cell{r, c};
                }
            }
        }
        return std::nullopt;
    }

    // Upright wins over a sideways lean; a move refused in that direction tries no other.
    std::optional<Cell> direction() const {
        const float x = _accelerometer.accelX(), y = _accelerometer.accelY();
        if (y > TILTED) {
            return Cell{-1, 0};
        }
        if (y < -TILTED) {
            return Cell{1, 0};
        }
        if (x > TILTED) {
            return Cell{0, 1};
        }
        if (x < -TILTED) {
            return Cell{0, -1};
        }
        return std::nullopt;
    }

    void onBallTouched(std::size_t i) {
        playSound("btnClick");
        auto from = cellOf(i);
        auto step = direction();
        if (!from || !step) {
            return;
        }
        Cell to{from->row + step->row, from->column + step->column};
        if (to.row < 0 || to.row >= ROWS || to.column < 0 || to.column >= COLUMNS || walled(*from, to) ||
            _grid[to.row][to.column] != NO_BALL) {
            return;
        }
        // The grid changes at the tap, so that taps during the move already see the new places.
        _grid[from->row][from->column] = NO_BALL;
        bool intoHole = isHole(to);
        if (!intoHole) {
            _grid[to.row][to.column] = i;
        }
        const auto& ball = _balls[i];
        Point p = cellPoint(to);
        auto& move = scope().tween(ball, 0.25).moveTo(p.x, p.y).ease(Ease::QuadOut);
        if (intoHole) {
            move.onComplete([this, i] { intoTheHole(i); });
        }
    }

    void intoTheHole(std::size_t i) {
        _balls[i]->setVisible(false);
        if (_solved || _stopped) {
            return;
        }
        for (const auto& row : _grid) {
            for (std::size_t entry : row) {
                if (entry != NO_BALL) {
                    return;
                }
            }
        }
        _solved = true;
        openDoorsAfter(200ms);
    }

    void onResetTouched() {
        playSound("btnClick");
        refill();
    }

    // The bubbles go, the valve goes deaf and the maze fades off the door.
    void cuickComplete() override {
        if (_stopped) {
            return;
        }
        _stopped = true;
        for (const auto& ball : _balls) {
            scope().killTweensOf(ball);
            ball->setVisible(false);
        }
        _resetBtn->clearTouchHandler();
        scope().tween(_map, 0.3).fadeTo(0).ease(Ease::Linear);
    }

    std::shared_ptr<Image> _map;
    std::array<std::shared_ptr<Image>, 14> _balls;
    std::array<std::array<std::size_t, COLUMNS>, ROWS> _grid{};
    std::shared_ptr<Quad> _resetBtn;
    TiltListener _accelerometer;
    bool _solved = false;
    bool _stopped = false;
};

QM_REGISTER_DOOR(98, Level98)
