#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"
#include "engine/Text.h"
#include "engine/Widgets.h"

#include <functional>
#include <memory>
#include <string>

/// The game's one message box: an optional title picture, a text and up to two picture buttons, on a box
/// that slides in from above over a dark backdrop. It lives as long as the game.
class Popup : public qm::Container {
public:
    using Action = std::function<void()>;

    Popup();
    /// The one box, once Main has made it.
    static Popup* shared() { return _shared; }

    /// `availableHT` -1 stands for the screen above the banner strip.
    void showPopup(float availableHT = -1, const std::string& titleImage = "", const std::string& txt = "",
                   const std::string& btn1TextureName = "", Action okFunction = nullptr,
                   const std::string& btn2TextureName = "", Action cancelFunction = nullptr);
    /// Returns the seconds after which the next box may show or the screen may change.
    double hidePopup(bool hideBlackBg = true);

    /// A wait that belongs to the box, not to a screen: a notice still shows after its door is left.
    qm::TimerId after(qm::milliseconds delay, std::function<void()> fn) {
        return _scope.after(delay, std::move(fn));
    }

    const std::string& text() const { return _text->text(); }
    bool isShowing() const { return _showing; }

private:
    void onBtn1Touched();
    void onBtn2Touched();

    static inline Popup* _shared = nullptr;
    qm::Scope _scope;
    std::shared_ptr<qm::Quad> _blackBg;
    std::shared_ptr<qm::Container> _cnt;
    std::shared_ptr<qm::Image> _bg;
    std::shared_ptr<qm::Image> _title;
    std::shared_ptr<qm::Button> _btn1, _btn2;
    std::shared_ptr<qm::TextField> _text;
    Action _okFunction, _cancelFunction;
    float _k = 1;
    bool _showing = false;
};
