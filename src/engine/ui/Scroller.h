#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Theme.h"

namespace engine {

/// A window onto content that is longer than it, moved by drag, throw and wheel, and never past either end.
class Scroller : public Sprite {
public:
    /// Jumps, or glides for `duration`. This takes the content out of the finger that holds it.
    void scrollTo(double position, Seconds duration = Seconds(0));
    double scrollPosition() const { return _position; }
    double maxScrollPosition() const { return std::max(0.0, _contentLength - windowLength()); }

    Rect localBounds() const override { return _window; }
    DisplayObject* hitTest(Point point) override;
    void advanceTime() override;

protected:
    enum class Axis { Horizontal, Vertical };

    Scroller(Axis axis, double width, double height);

    const Theme& theme() const { return _theme; }
    Sprite& content() const { return *_content; }
    double windowLength() const { return along({_window.width, _window.height}); }
    void setContentLength(double length);
    /// The position or the content's length has changed.
    virtual void onScroll() {}

private:
    struct Grip {
        int finger = 0;
        /// Where the finger was last taken into account, along the axis.
        double at = 0;
        bool isDragging = false;
        /// Since the last step.
        double travel = 0;
        /// In pixels a step, smoothed over the last few.
        double speed = 0;
    };
    struct Glide {
        double from = 0;
        double to = 0;
        int steps = 0;
        int stepsDone = 0;
    };

    double along(Point point) const { return _axis == Axis::Horizontal ? point.x : point.y; }
    double clamped(double position) const { return std::clamp(position, 0.0, maxScrollPosition()); }
    void handleTouch(const Touch& touch);
    void follow(double at);
    void throwAt(double speed);
    void setPosition(double position);
    Ref<Quad> addBarPart(double opacity);
    void placeBar();
    void placeAlongEdge(Quad& part, double start, double length) const;

    Theme _theme;
    Axis _axis;
    Rect _window;
    Ref<Sprite> _content;
    Ref<Quad> _track;
    Ref<Quad> _bar;
    double _contentLength = 0;
    double _position = 0;
    std::optional<Grip> _grip;
    std::optional<Glide> _glide;
};

} // namespace engine
