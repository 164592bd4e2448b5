// Start-up, the rest state and the exit of the lesson window.
#include "window/form1.h"

#include "ride/quantity_selector.h"
#include "ride/ride_math.h"
#include "toolkit/toolkit.h"

using toolkit::kFalse;
using toolkit::kTrue;

void Form1::Form_Load() {
  Caption = "２つの数量の関係の調べ方 (Rovanel)";
  Cmd次.Visible = kFalse;  // only the stepwise run shows it
  ResetScene();
}

// The one definition of the rest state: the rider at the foot in its first pose, lines and boxes at rest.
// Check boxes, Label3 and the buttons are left to the callers.
void Form1::ResetScene() {
  for (toolkit::Image& image : hito) {
    image.Left = ride::kRestLeft;
    image.Top = ride::kRestTop;
  }
  Line1.X1 = 9720;
  Line1.X2 = 10560;
  Line1.Y1 = 6480;
  Line1.Y2 = 6480;
  Line2.X1 = 9720;
  Line2.X2 = 10560;
  Line2.Y1 = 6720;
  Line2.Y2 = 6720;
  Line3.X1 = 9720;
  Line3.X2 = 10560;
  Line3.Y1 = 6960;
  Line3.Y2 = 6960;
  Text1[0].Top = 6720;
  Text1[0].Left = 4200;
  Text1[0].Height = 375;
  Text1[0].Text = "数Ｈ";
  Text1[1].Top = 6720;
  Text1[1].Left = 5040;
  Text1[1].Text = "数-Ｈ";
  hito[0].Visible = kTrue;
  for (std::size_t n = 1; n < hito.size(); ++n) hito[n].Visible = kFalse;
}

void Form1::Cmd終了_Click() { toolkit_.EndProgram(); }

void Form1::Check_Click(std::int16_t Index) { ride::ClearOtherPairs(Check, Index); }
