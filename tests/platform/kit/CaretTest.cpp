#include <gtest/gtest.h>

#include "platform/kit/Frame.h"
#include "platform/kit/Pane.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class CaretTest : public kittest::KitFixture {};

TEST_F(CaretTest, APaneHoldsTheThreadsCaretOnlyWhileItHasTheFocus) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  kit::Pane one(&frame, WS_VISIBLE), two(&frame, WS_VISIBLE);
  one.SetCaret(std::make_unique<kit::Caret>(one.Handle(), 2, 16));
  two.SetCaret(std::make_unique<kit::Caret>(two.Handle(), 2, 16));
  one.GetCaret()->SetPosition(30, 40);  // kept while the pane has no focus
  one.GetCaret()->Show();
  two.GetCaret()->Show();
  EXPECT_EQ(detail::CurrentCaret(), nullptr);

  one.SetFocus();
  ASSERT_NE(detail::CurrentCaret(), nullptr);
  EXPECT_EQ(detail::CurrentCaret()->owner, one.Handle());
  EXPECT_TRUE(detail::CaretShown());
  POINT p;
  GetCaretPos(&p);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);

  two.SetFocus();
  EXPECT_FALSE(one.GetCaret()->Held());
  EXPECT_TRUE(two.GetCaret()->Held());
  one.GetCaret()->SetPosition(50, 0);  // moves nobody's caret
  GetCaretPos(&p);
  EXPECT_EQ(p.x, 0);

  // The caret of a pane destroyed with the focus goes with it; the other pane's stays its own.
  two.SetCaret(nullptr);
  EXPECT_EQ(detail::CurrentCaret(), nullptr);
  one.SetFocus();
  GetCaretPos(&p);
  EXPECT_EQ(p.x, 50);
}

}  // namespace
