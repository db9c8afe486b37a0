/*
 * Slides a message box with up to two buttons in over a darkened stage, and out again. The parts
 * are built once; showPopup() fills them anew, lays them out and starts the slide. The buttons
 * work only between the end of the slide-in and the call of hidePopup(). A press just plays a
 * click and runs the caller's function, which has to hide the popup itself.
 */
#include "Popup.h"

#include "Assets.h"
#include "engine/Engine.h"

#include <cmath>

using namespace qm;

Popup::Popup() {
    _shared = this;
    auto W = static_cast<float>(Assets::realBaseWidth), H = static_cast<float>(Assets::realBaseHeight);
    _blackBg = make<Quad>(W, H, 0x010C11);
    _blackBg->setVisible(false);
    _blackBg->setAlpha(0);
    addChild(_blackBg);

    _cnt = make<Container>();
    _bg = make<Image>(Assets::texture("popupBg"));
    _bg->setWidth(W - 8);
    // The background's factor scales everything inside the box. On a stage 368 wide, a picture of
    // 300 is drawn 360 wide, so _k is 1.2 and the buttons sit at round(212 * 1.2) = 254.
    _k = _bg->scaleX();
    _bg->setScaleY(_k);
    _cnt->addChild(_bg);
    _title = make<Image>(Assets::texture("popupTitleHint"));
    _title->setScale(_k);
    _cnt->addChild(_title);
    auto button = [this](std::shared_ptr<Button>& b, void (Popup::*handler)()) {
        // These textures only stand in until showPopup() sets those of the buttons asked for.
        b = make<Button>(Assets::texture("popupBtnCancel"), Assets::texture("popupBtnCancelDown"));
        b->setScale(_k);
        b->setEnabled(false);
        b->onTriggered([this, handler] { (this->*handler)(); });
        _cnt->addChild(b);
    };
    button(_btn1, &Popup::onBtn1Touched);
    button(_btn2, &Popup::onBtn2Touched);
    _text = make<TextField>(std::round(_bg->width() - 70 * _k), 10.0f, "", "colfaxMedium", 13.0f, 0x0FF6FB);
    _text->setX(std::round(35 * _k));
    _text->setTouchable(false);
    _cnt->addChild(_text);
    _cnt->setX(4);
    _cnt->setY(-_cnt->height() - 5);
    _cnt->setAlpha(0.2f);
    addChild(_cnt);
}

void Popup::showPopup(float availableHT, const std::string& titleImage, const std::string& txt,
                      const std::string& btn1TextureName, Action okFunction,
                      const std::string& btn2TextureName, Action cancelFunction) {
    if (availableHT == -1) {
        availableHT = static_cast<float>(Assets::realBaseHeight) - 50;
    }
    _showing = true;
    // hidePopup() leaves the box flattened, and its contents are about to change.
    _cnt->unflatten();
    _title->setScale(_k);
    _btn1->setScale(_k);
    _btn2->setScale(_k);
    for (auto [btn, name] : {std::pair{_btn1, btn1TextureName}, std::pair{_btn2, btn2TextureName}}) {
        btn->setVisible(false);
        btn->setEnabled(false);
        if (!name.empty()) {
            btn->setTextures(Assets::texture(name), Assets::texture(name + "Down"));
            btn->setVisible(true);
        }
    }
    float bgW = _bg->width();
    if (_btn1->visible() && _btn2->visible()) {
        // The free width is split into three equal gaps. With a box of 360 and buttons of 120 and
        // 150, d is 30 and the buttons start at 30 and 180.
        float d = std::trunc((bgW - _btn1->width() - _btn2->width()) / 3);
        _btn1->setX(d);
        _btn2->setX(d + _btn1->width() + d);
    } else {
        for (const auto& btn : {_btn1, _btn2}) {
            if (btn->visible()) {
                btn->setX(std::trunc(bgW / 2) - std::trunc(btn->width() / 2));
            }
        }
    }
    float btnY = std::round(212 * _k);
    _btn1->setY(btnY);
    _btn2->setY(btnY);
    _text->setText(txt);
    if (titleImage.empty()) {
        _title->setVisible(false);
        _text->setY(std::round(24 * _k));
    } else {
        _title->setTexture(Assets::texture(titleImage));
        _title->setScale(_k);
        _title->setPosition(std::round(33 * _k), std::round(24 * _k));
        _title->setVisible(true);
        _text->setY(std::round(_title->y() + _title->height() + 24 * _k));
    }
    // The text gets the height down to a margin above the buttons: with _k = 1 and no title, 212 -
    // 24 - 24 = 164.
    _text->setSize(_text->localBounds().width, std::round(btnY - 24 * _k - _text->y()));
    _okFunction = std::move(okFunction);
    _cancelFunction = std::move(cancelFunction);
    _cnt->flatten();

    Container& stage = Engine::current().stage();
    // shared_from_this() needs the popup to be owned by a shared pointer.
    stage.addChild(shared_from_this()); // on top, or moved there

    _blackBg->setVisible(true);
    _scope.tween(_blackBg, 0.25).fadeTo(0.7f).ease(Ease::Linear);
    _cnt->setY(-_bg->height() - 5);
    float targetY = std::round(availableHT / 2 - _cnt->height() / 2);
    _scope.tween(_cnt, 0.35).to(Prop::Y, targetY).to(Prop::Alpha, 1).ease(Ease::BackOut).onComplete([this] {
        _cnt->unflatten();
        // Enabled only now, so a tap during the slide does nothing.
        for (const auto& btn : {_btn1, _btn2}) {
            btn->setEnabled(true);
            btn->setAlpha(1);
        }
    });
}

// Returns a little more than the 0.35 seconds of the slide, for callers that go on once the box is
// gone. With hideBlackBg false, the dark background and the popup stay on the stage.
double Popup::hidePopup(bool hideBlackBg) {
    _btn1->setEnabled(false);
    _btn2->setEnabled(false);
    _showing = false;
    if (hideBlackBg) {
        _scope.tween(_blackBg, 0.25).fadeTo(0).ease(Ease::Linear);
    }
    _cnt->flatten();
    _scope.tween(_cnt, 0.35)
        .to(Prop::Y, -_bg->height() - 5)
        .to(Prop::Alpha, 0.2f)
        .ease(Ease::BackIn)
        .onComplete([this, hideBlackBg] {
            if (hideBlackBg && parent()) {
                removeFromParent();
            }
        });
    return 0.4;
}

void Popup::onBtn1Touched() {
    Engine::current().sounds().play("btnClick");
    if (_okFunction) {
        // Runs a copy, because the function may call showPopup(), which replaces the stored one
        // while it is still running.
        auto fn = _okFunction;
        fn();
    }
}

void Popup::onBtn2Touched() {
    Engine::current().sounds().play("btnClick");
    if (_cancelFunction) {
        auto fn = _cancelFunction;
        fn();
    }
}
