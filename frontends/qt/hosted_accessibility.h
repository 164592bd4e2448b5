// What assistive technology reaches of the lesson while the view hosts it. Qt offers a hosted widget's controls
// only under that widget's own window, which is hidden then: here that window says it is hidden, the view's
// picture element holds stand-ins for the controls, placed where the view draws them, and the view announces
// where the focus went.
#pragma once

class QAccessibleInterface;
class QWidget;

namespace binding {

class LessonView;

// Once per program, before assistive technology first asks for the windows (Qt keeps what it was told first).
void InstallHostedAccessibility();

// The focus moved to a control of the hosted lesson window, or to the window itself: said from the view.
void AnnounceHostedFocus(LessonView& view, QWidget* control);
// A check box of the hosted lesson window was ticked or unticked: said from the view.
void AnnounceHostedCheck(LessonView& view, QWidget* box);
// What stands in the view for an element of the hosted lesson window, while a screen reader listens and the view
// is on the screen; null otherwise.
[[nodiscard]] QAccessibleInterface* HostedStandIn(LessonView& view, QWidget* element);

}  // namespace binding
