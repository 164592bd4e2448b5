// The layout's stacking of labels, images and lines, written once for both front ends.
#include "window/stacking.h"

#include "window/form1.h"

namespace stacking {

std::vector<Lightweight> BackToFront(const Form1& form) {
  return {&form.hito[0], &form.Label2, &form.Label3, &form.Label1, &form.hito[1], &form.hito[2], &form.hito[3],
          &form.Line3,   &form.Line2,  &form.Line1,  &form.hito[4], &form.hito[5], &form.Label4};
}

}  // namespace stacking
