// A ride played through Qt's own event processing, with the learner acting at every pass of it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace testing_support {

// Calls press (a click on a start button: the whole ride runs inside it) and, until it returns, learner at every
// pass of the ride's event processing.
inline void RideWithLearner(const std::function<void()>& press, const std::function<void()>& learner) {
  QTimer pass;
  pass.setInterval(0);
  QObject::connect(&pass, &QTimer::timeout, learner);
  pass.start();
  press();
  pass.stop();
}

}  // namespace testing_support
