// Builds the bar's widgets once, in the core's order, and refreshes their texts and states from the core.
#include "frontends/qt/time_bar_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "frontends/qt/flow_layout.h"
#include "window/ride_status.h"

namespace binding {

namespace {

constexpr int kTarget = 44;  // pixels: the least side of a finger's target

std::size_t IndexOf(timebar::Item item) { return static_cast<std::size_t>(item); }

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TimeBarWidget::TimeBarWidget(const ride::RideStatus& status, std::function<void(timebar::Item, int)> activated,
                             QWidget* parent)
    : QWidget(parent), status_(status), activated_(std::move(activated)) {
  setObjectName(QStringLiteral("timeBar"));
  setAccessibleName(QString::fromUtf8(timebar::BarName().data(), static_cast<qsizetype>(timebar::BarName().size())));
  // The controls centred in a strip wider than they need, in two rows or more where it is narrower.
  layout_ = new FlowLayout(this);
  layout_->SetCentred(true);
  layout_->setContentsMargins(4, 2, 4, 2);
  layout_->setSpacing(4);
  for (timebar::Item item : timebar::kItems) {
    if (item == timebar::Item::GoTo) {
      slider_ = new QSlider(Qt::Horizontal, this);
      slider_->setRange(0, timebar::kLastSecond);
      slider_->setPageStep(5);
      slider_->setTickPosition(QSlider::TicksBelow);
      slider_->setTickInterval(5);
      slider_->setMinimumSize(160, kTarget);
      // Keys go to the bar's shortcuts, the lesson's focus stays where it is.
      slider_->setFocusPolicy(Qt::NoFocus);
      secondLabel_ = new QLabel(this);
      secondLabel_->setMinimumSize(56, kTarget);
      secondLabel_->setAlignment(Qt::AlignCenter);
      layout_->addWidget(slider_);
      layout_->addWidget(secondLabel_);
      const auto chosen = [this] {
        if (!syncing_ && !slider_->isSliderDown()) activated_(timebar::Item::GoTo, slider_->value());
      };
      connect(slider_, &QSlider::sliderReleased, this, chosen);
      connect(slider_, &QSlider::valueChanged, this, [this, chosen](int value) {
        if (!syncing_) ShowSecond(value);
        chosen();
      });
      continue;
    }
    auto* button = new QPushButton(this);
    button->setMinimumSize(kTarget, kTarget);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(item == timebar::Item::Panel || item == timebar::Item::RealTime);
    layout_->addWidget(button);
    buttons_[IndexOf(item)] = button;
    connect(button, &QPushButton::clicked, this, [this, item] { activated_(item, 0); });
  }
  Sync({});
}

TimeBarWidget::~TimeBarWidget() = default;

QAbstractButton& TimeBarWidget::Button(timebar::Item item) const { return *buttons_.at(IndexOf(item)); }

void TimeBarWidget::Sync(const timebar::Companions& companions) {
  companions_ = companions;
  syncing_ = true;
  for (timebar::Item item : timebar::kItems) {
    const timebar::Control c = timebar::ControlOf(item, status_, companions_);
    if (item == timebar::Item::GoTo) {
      if (!slider_->isSliderDown()) slider_->setValue(c.second);
      unit_ = Text(c.caption);
      ShowSecond(slider_->value());
      slider_->setEnabled(c.enabled);
      slider_->setAccessibleName(Text(c.name));
      slider_->setToolTip(Text(c.tip));
      continue;
    }
    QAbstractButton* button = buttons_[IndexOf(item)];
    if (button->text() != Text(c.caption)) button->setText(Text(c.caption));
    button->setAccessibleName(Text(c.name));
    button->setToolTip(Text(c.tip));
    button->setEnabled(c.enabled);
    if (button->isCheckable()) button->setChecked(c.checked);
  }
  syncing_ = false;
}

// The second the slider stands at, with the core's unit.
void TimeBarWidget::ShowSecond(int second) { secondLabel_->setText(QStringLiteral("%1 %2").arg(second).arg(unit_)); }

void TimeBarWidget::SetVertical(bool vertical) {
  layout_->SetColumn(vertical);
  slider_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  slider_->setInvertedAppearance(vertical);  // 0 at the top, as the ride reads downwards
  slider_->setMinimumSize(vertical ? QSize(kTarget, 160) : QSize(160, kTarget));
}

void TimeBarWidget::SetDim(bool dim) {
  // Its strip of the screen is letterbox too.
  setAttribute(Qt::WA_StyledBackground, dim);
  // Quiet on the letterbox, so that it does not draw the class's eyes from the lesson, yet legible from the back
  // of a projected room: its captions at 5.5 : 1 against the letterbox, the edges of buttons and handle at 3.3 : 1
  // (a disabled control's caption only at 2.5 : 1, as it takes no press); bright under the pointer.
  setStyleSheet(dim ? QStringLiteral(
                          "#timeBar { background: #202020; }"
                          "QPushButton, QLabel { color: #969696; background: #202020; border: 1px solid #707070;"
                          " padding: 2px 8px; }"
                          "QPushButton:disabled { color: #5e5e5e; border-color: #404040; }"
                          "QPushButton:hover, QPushButton:checked { color: #e0e0e0; background: #404040;"
                          " border-color: #b0b0b0; }"
                          "QLabel { border: none; }"
                          "QSlider::groove { background: #404040; border: none; }"
                          "QSlider::groove:horizontal { height: 4px; } QSlider::groove:vertical { width: 4px; }"
                          "QSlider::handle { background: #969696; border-radius: 3px; }"
                          "QSlider::handle:disabled { background: #5e5e5e; }"
                          "QSlider::handle:horizontal { width: 14px; margin: -10px 0; }"
                          "QSlider::handle:vertical { height: 14px; margin: 0 -10px; }"
                          "QSlider::handle:hover { background: #e0e0e0; }")
                    : QString());
}

}  // namespace binding
