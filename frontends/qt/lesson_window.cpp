// Binds Form1's controls to Qt: properties flow to the widgets and the surface, clicks flow to the handlers.
#include "frontends/qt/lesson_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <algorithm>

#include "frontends/qt/announce.h"
#include "frontends/qt/graphical_button.h"
#include "frontends/qt/look.h"
#include "frontends/qt/square_frame_style.h"
#include "frontends/qt/twips.h"
#include "toolkit/toolkit.h"
#include "window/form1.h"
#include "window/layout.h"
#include "window/scene_description.h"

namespace binding {

namespace {

// The system's face colour, which labels without a colour of their own show.
const QColor kLabelFace(240, 240, 240);

// QLineEdit records every inserted and removed character for undo; a learner pasting over and over
// would grow that record without end. Setting the text again starts the record afresh.
void ForgetUndo(QLineEdit* box) {
  if (!box->isUndoAvailable()) return;
  const int cursor = box->cursorPosition();
  box->setText(box->text());
  box->setCursorPosition(cursor);
}

qreal ScreenRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

using toolkit::IsTrue;

}  // namespace

LessonWindow::LessonWindow(Form1& form, toolkit::Toolkit& toolkit, QWidget* parent)
    : QWidget(parent), form_(form), toolkit_(toolkit), pictures_(ScreenRatio()),
      painter_(form, pictures_, kLabelFace), parking_(form.Cmd次) {
  setFixedSize(ToWholePixels(form.layout.ClientWidth), ToWholePixels(form.layout.ClientHeight));
  setFont(LayoutFont(form.layout.font));
  setWindowTitle(QString::fromStdString(form.Caption));
  setAttribute(Qt::WA_OpaquePaintEvent);  // the background covers every pixel
  form.SetChangeHandler([this] { setWindowTitle(QString::fromStdString(form_.Caption)); });

  AddButton(form.Cmdスタート, [&form] { form.Cmdスタート_Click(); });
  AddButton(form.Cmd順次, [&form] { form.Cmd順次_Click(); });
  AddButton(form.Cmd次, [&form] { form.Cmd次_Click(); });
  AddButton(form.Cmd終了, [&form] { form.Cmd終了_Click(); });
  for (std::size_t i = 0; i < form.Check.size(); ++i) AddCheckBox(form.Check[i], static_cast<int>(i));
  AddCheckBox(form.Check1, -1);
  for (toolkit::TextBox& box : form.Text1) AddTextBox(box);
  for (const Lightweight& control : BackToFront(form)) Watch(control);
  scene_ = AddAccessibleElement(rect());
  scene_->setAccessibleName(QString::fromStdString(scene::SceneName()));
  timeDisplay_ = AddAccessibleElement(ToPixelRect(form.Label3.layout.rect));
  notice_ = AddNotice(this);
  WidgetOf(form.Text1[0])->setAccessibleDescription(QStringLiteral("上がった高さ（cm）"));
  WidgetOf(form.Text1[1])->setAccessibleDescription(QStringLiteral("残りの高さ（cm）"));
  OrderWindowedControls();
}

// An element that paints nothing and takes no input: it only carries a name and a description.
QWidget* LessonWindow::AddAccessibleElement(const QRect& where) {
  auto* element = new QWidget(this);
  element->setGeometry(where);
  element->setAttribute(Qt::WA_TransparentForMouseEvents);
  element->setFocusPolicy(Qt::NoFocus);
  element->lower();
  return element;
}

void LessonWindow::DescribeScene() {
  const scene::Speech::Changes changes = speech_.Refresh(form_);
  if (changes.timeName) timeDisplay_->setAccessibleName(QString::fromStdString(speech_.TimeName()));
  if (changes.description) scene_->setAccessibleDescription(QString::fromStdString(speech_.Description()));
  if (changes.description && described_) described_();
  if (changes.announcement.empty()) return;
  const QString words = QString::fromStdString(changes.announcement);
  if (announce_) {
    announce_(words);
  } else {
    Announce(notice_, words);
  }
}

LessonWindow::~LessonWindow() {
  // The controls outlive the window; they must stop calling into it.
  form_.SetChangeHandler({});
  for (auto& [control, widget] : widgets_) control->SetChangeHandler({});
  for (auto& [control, rect] : painted_) control->SetChangeHandler({});
}

template <typename Handler>
void LessonWindow::Raise(Handler&& handler) {
  ++handlersRunning_;
  handler();
  --handlersRunning_;
  DescribeScene();  // also after a handler nested in a ride: a box ticked there is told at once
}

void LessonWindow::RunHandler(const std::function<void()>& handler) { Raise(handler); }

void LessonWindow::Open() {
  Load();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  show();
  FocusFirst();
  activateWindow();
}

void LessonWindow::Load() {
  Raise([this] { form_.Form_Load(); });  // describes the scene at rest
}

void LessonWindow::FocusFirst() { WidgetOf(form_.Cmdスタート)->setFocus(Qt::OtherFocusReason); }

void LessonWindow::UsePicturesFor(qreal devicePixelsPerPixel) {
  if (pictures_.SetRatio(devicePixelsPerPixel)) update();
}

void LessonWindow::AddButton(toolkit::CommandButton& button, std::function<void()> click) {
  auto* widget = new GraphicalButton(ToQColor(button.layout.BackColor), this);
  widget->setGeometry(ToPixelRect(button.layout.rect));
  widget->setFont(LayoutFont(button.layout.font));
  widgets_[&button] = widget;
  tabOrder_.emplace_back(button.layout.TabIndex, widget);
  connect(widget, &QPushButton::clicked, this, [this, click = std::move(click)] { Raise(click); });
  button.SetChangeHandler([this, &button] { SyncButton(button); });
  SyncButton(button);
}

void LessonWindow::AddCheckBox(toolkit::CheckBox& box, int index) {
  auto* widget = new QCheckBox(QString::fromUtf8(box.layout.Caption), this);
  widget->setGeometry(ToPixelRect(box.layout.rect));
  widget->setFont(LayoutFont(box.layout.font));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(box.layout.BackColor));
  palette.setColor(QPalette::WindowText, ToQColor(box.layout.ForeColor));
  widget->setPalette(palette);
  widget->setBackgroundRole(QPalette::Window);
  widget->setForegroundRole(QPalette::WindowText);
  widget->setAutoFillBackground(true);
  widget->setAccessibleName(widget->text());
  widgets_[&box] = widget;
  tabOrder_.emplace_back(box.layout.TabIndex, widget);
  // The toolkit changes the Value first, then raises the array's Click with the member's index.
  connect(widget, &QCheckBox::clicked, this, [this, &box, index](bool checked) {
    box.Value = checked ? 1 : 0;
    if (index >= 0) {
      Raise([this, index] { form_.Check_Click(static_cast<std::int16_t>(index)); });
    } else {
      DescribeScene();  // Check1 has no handler; at rest no event processing of the lesson would tell it
    }
  });
  box.SetChangeHandler([widget, &box] { widget->setChecked(box.Value == 1); });
  widget->setChecked(box.Value == 1);
}

void LessonWindow::AddTextBox(toolkit::TextBox& box) {
  auto* widget = new QLineEdit(this);
  if (!squareFrames_) {
    squareFrames_ = new SquareFrameStyle;
    squareFrames_->setParent(this);  // freed with the window
  }
  widget->setStyle(squareFrames_);
  widget->setFont(LayoutFont(box.layout.font));
  widget->setAlignment(Qt::AlignCenter);
  widget->setMaxLength(layout::kNumberBoxLength);
  widgets_[&box] = widget;
  tabOrder_.emplace_back(box.layout.TabIndex, widget);
  connect(widget, &QLineEdit::textEdited, this, [&box, widget](const QString& text) {
    box.Text = text.toStdString();
    ForgetUndo(widget);
  });
  const auto sync = [widget, &box] {
    widget->setGeometry(ToWholePixels(box.Left), ToWholePixels(box.Top), ToWholePixels(box.layout.rect.Width),
                        ToWholePixels(box.Height));
    const QString text = QString::fromStdString(box.Text);
    if (widget->text() != text) widget->setText(text);  // leaves a learner's cursor alone
    if (widget->accessibleName() != text) widget->setAccessibleName(text);
  };
  box.SetChangeHandler(sync);
  sync();
}

void LessonWindow::Watch(const Lightweight& control) {
  const toolkit::Control* base = std::visit([](auto* c) -> const toolkit::Control* { return c; }, control);
  painted_[base] = painter_.Bounds(control);
  base->SetChangeHandler([this, control, base] {
    QRect& last = painted_[base];
    const QRect now = painter_.Bounds(control);
    update(last);
    update(now);
    last = now;
  });
}

// Tab order by tab index; where neighbours overlap, the higher tab index lies in front.
void LessonWindow::OrderWindowedControls() {
  std::sort(tabOrder_.begin(), tabOrder_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < tabOrder_.size(); ++i) {
    tabOrder_[i].second->raise();
    if (i > 0) setTabOrder(tabOrder_[i - 1].second, tabOrder_[i].second);
  }
}

QPushButton* LessonWindow::WidgetOf(const toolkit::CommandButton& button) const {
  return static_cast<QPushButton*>(widgets_.at(&button));
}
QCheckBox* LessonWindow::WidgetOf(const toolkit::CheckBox& box) const {
  return static_cast<QCheckBox*>(widgets_.at(&box));
}
QLineEdit* LessonWindow::WidgetOf(const toolkit::TextBox& box) const {
  return static_cast<QLineEdit*>(widgets_.at(&box));
}

void LessonWindow::SyncButton(const toolkit::CommandButton& button) {
  QPushButton* widget = WidgetOf(button);
  widget->setText(QString::fromStdString(button.Caption));
  widget->setAccessibleName(widget->text());
  const bool enabled = IsTrue(button.Enabled);
  const bool visible = IsTrue(button.Visible);
  if ((!enabled || !visible) && focusWidget() == widget) ParkFocus(button);
  widget->setEnabled(enabled);
  widget->setVisible(visible);
  if (enabled && visible && parking_.TakesFocus(button, FocusRests())) widget->setFocus(Qt::OtherFocusReason);
}

// Before Qt disables or hides the button, which would pass its focus on along the tab order.
void LessonWindow::ParkFocus(const toolkit::CommandButton& leaving) {
  if (const toolkit::CommandButton* instead = parking_.Park(leaving)) {
    WidgetOf(*instead)->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

bool LessonWindow::FocusRests() const { return focusWidget() == this || focusWidget() == nullptr; }

void LessonWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter_.Paint(painter);
}

// Closing the window during a ride ends the program as the Exit button does; otherwise it simply closes.
void LessonWindow::closeEvent(QCloseEvent* event) {
  if (HandlerRunning()) toolkit_.EndProgram();
  event->accept();
}

}  // namespace binding
