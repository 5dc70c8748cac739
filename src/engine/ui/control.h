#pragma once

#include "engine/ui/widget.h"

namespace qorva {

/// Makes a widget's rectangle take touches. By itself it only keeps them from what lies behind, and hands them on
/// to the nearest parent that wants them.
class Control : public Component {
public:
    virtual bool wantsPresses() const { return false; }
    virtual void pointerPressed(Vec2 /*point*/) {}
    /// Follows every press; `clicked` when the finger was lifted on the control and no drag took the touch away.
    virtual void pointerReleased(bool /*clicked*/) {}

    virtual bool wantsDrags() const { return false; }
    /// How far a finger must travel before this control takes the touch as a drag.
    virtual float dragThreshold() const { return 0; }
    /// Every frame of a drag, also when the finger rests.
    virtual void pointerDragged(Vec2 /*point*/, Vec2 /*step*/) {}
    virtual void dragEnded() {}

    /// Returns whether it used the wheel.
    virtual bool wheelTurned(float /*notches*/) { return false; }
    virtual void afterLayout() {}

private:
    void onAttach() final { widget().control_ = this; }
};

class Button : public Control {
public:
    enum class State { Normal, Pressed, Disabled };

    std::function<void()> onPress, onRelease, onClick;
    /// Shows a state; without it the widget is shaded.
    std::function<void(State)> look;

    bool interactable() const { return enabled; }
    void setInteractable(bool value);

    bool wantsPresses() const override { return true; }
    void pointerPressed(Vec2 point) override;
    void pointerReleased(bool clicked) override;

protected:
    virtual void click();

private:
    void showState();

    bool enabled = true;
    bool held = false;
};

class Toggle : public Button {
public:
    std::function<void(bool)> onChanged;
    /// Shown while the toggle is on.
    Widget* mark = nullptr;

    bool isOn() const { return on; }
    /// Does not call `onChanged`.
    void setOn(bool value);

private:
    void click() override;

    bool on = false;
};

/// Reports where it is pressed and dragged.
class DragArea : public Control {
public:
    std::function<void(Vec2)> onPress, onDrag;

    bool wantsPresses() const override { return true; }
    bool wantsDrags() const override { return true; }
    void pointerPressed(Vec2 point) override;
    void pointerDragged(Vec2 point, Vec2 step) override;
};

/// A value from 0 to 1, shown by stretching `fill` across its parent.
class ProgressBar : public Component {
public:
    explicit ProgressBar(Widget& stretched) : fill(&stretched) {}

    float value() const { return amount; }
    void setValue(float value);

private:
    Widget* fill;
    float amount = 0;
};

/// A progress bar that the player sets, along the width of its widget.
class Slider : public Control {
public:
    Slider(ProgressBar& track, Widget& grip) : bar(&track), knob(&grip) {}

    std::function<void(float)> onChanged;
    std::function<void()> onPress, onRelease;

    float value() const { return bar->value(); }
    /// Does not call `onChanged`.
    void setValue(float value);

    bool wantsPresses() const override { return true; }
    bool wantsDrags() const override { return true; }
    void pointerPressed(Vec2 point) override;
    void pointerDragged(Vec2 point, Vec2 step) override;
    void pointerReleased(bool clicked) override;

private:
    ProgressBar* bar;
    Widget* knob;
};

} // namespace qorva
