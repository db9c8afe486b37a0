#include "Assets.h"
#include "levels/LevelRegistry.h"
#include "levels/mechanisms/Checkers.h"
#include "levels/mechanisms/DoorShell.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace qm;

/// A chess club whose four by four board stands before the door, with a knight on its top-left square.
/// A tap on a square a knight's move away sends the knight there, and every landing greys the square or
/// clears it again; with all sixteen grey at once the board is put away and the door opens.
class Level99 final : public DoorShell {
public:
    Level99() : DoorShell(99) {}

    void initialize() override {
        buildDoorShell({.left = {92, 92}, .arrowY = 160, .opaque = true});
        _board = make<Image>(Assets::texture("board99"));
        _board->setPosition(74, 88);
        addChild(_board);
        for (unsigned k = 0; k < SQUARES; ++k) {
            unsigned row = k / 4, col = k % 4;
            auto square = make<Quad>(SIDE, SIDE, 0x999999);
            square->setPosition(76 + SIDE * static_cast<float>(col), 90 + SIDE * static_cast<float>(row));
            square->setAlpha(0);
            square->setTouchHandler([this, row, col](const TouchEvent& e) {
                if (e.began()) {
                    onSquareTouched(row, col);
                }
            });
            addChild(square);
            _greySquares.push_back(square);
        }
        _horse = make<Image>(Assets::texture("horse99"));
        addChild(_horse);
        placeHorse();
        ALevel::initialize();
    }

private:
    static constexpr unsigned SQUARES = 16;
    static constexpr float SIDE = 42;
    static constexpr float MARKED = 0.85f;

    static bool knightsMove(unsigned fromRow, unsigned fromCol, unsigned row, unsigned col) {
        int dr = std::abs(static_cast<int>(row) - static_cast<int>(fromRow));
        int dc = std::abs(static_cast<int>(col) - static_cast<int>(fromCol));
        return (dr == 2 && dc == 1) || (dr == 1 && dc == 2);
    }

    void placeHorse() {
        _horse->setPosition(86 + SIDE * static_cast<float>(_currentJ),
                            92 + SIDE * static_cast<float>(_currentI));
    }

    void onSquareTouched(unsigned row, unsigned col) {
        if (knightsMove(_currentI, _currentJ, row, col)) {
            _currentI = row;
            _currentJ = col;
            playSound("btnClick");
            unsigned k = row * 4 + col;
            _greySquares[k]->setAlpha(_marks.flip(k) ? MARKED : 0);
            placeHorse();
        }
        if (_marks.solved()) {
            openDoorsAfter(300ms);
        }
    }

    // The board is put away: squares, marks and knight fade out together, wherever the game stood.
    void cuickComplete() override {
        for (const auto& square : _greySquares) {
            square->clearTouchHandler();
        }
        if (_putAway) {
            return;
        }
        _putAway = true;
        std::vector<DisplayPtr> all{_board, _horse};
        all.insert(all.end(), _greySquares.begin(), _greySquares.end());
        scope().tween(all, 0.3).fadeTo(0).ease(Ease::Linear);
    }

    std::shared_ptr<Image> _board, _horse;
    std::vector<std::shared_ptr<Quad>> _greySquares;
    TogglePattern _marks{std::vector<bool>(SQUARES, false), std::vector<bool>(SQUARES, true)};
    unsigned _currentI = 0, _currentJ = 0;
    bool _putAway = false;
};

QM_REGISTER_DOOR(99, Level99)
