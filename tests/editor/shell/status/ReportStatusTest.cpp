/*
 * Checks what a status report does to the message text, its hold on the line and the beeps, on a
 * clock the fixture keeps in now. The tests set messages through ReportStatus or SetMessage, move
 * now forward and let ExpireMessage decide whether the text goes. Beeps are read back from the
 * null backend and painted texts from the bar. The backend is shared between tests, so the fixture
 * clears it before and after each one.
 */
#include "editor/shell/status/ReportStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "platform/win/backend/NullBackend.h"
#include "tests/platform/win/TempFolder.h"

namespace {

// A bar whose pane is a list of the texts put into it, on a clock the test turns.
class RecordingBar : public MainStatusBar {
 public:
  // The clock reads through the pointer at each call, so the bar sees later changes of the
  // fixture's now; the number pointed to must outlive the bar.
  explicit RecordingBar(std::uint32_t* now) : MainStatusBar([now] { return *now; }) {}
  std::vector<std::string> paneTexts;

 protected:
  void ShowMessageText(const std::string& text) override { paneTexts.push_back(text); }
};

class StatusMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    win::TheNullBackend().Clear();
    win::TheNullBackend().SetWaveOutDeviceCount(1);
  }
  void TearDown() override { win::TheNullBackend().Clear(); }
  // Runs the once-a-second expiry up to the given time.
  void AdvanceTo(std::uint32_t ms) {
    // From 5000 to 13900 this expires at 6000, 7000 and so on to 13000, and the call after the
    // loop adds one at exactly 13900.
    while (now + 1000 <= ms) {
      now += 1000;
      bar.ExpireMessage();
    }
    now = ms;
    bar.ExpireMessage();
  }
  const std::vector<win::UINT>& Beeps() { return win::TheNullBackend().Beeps(); }

  std::uint32_t now = 5000;
  RecordingBar bar{&now};
};

}  // namespace

TEST_F(StatusMessages, AnErrorHoldsTheLineUntilItExpires) {
  ReportStatus(&bar, "Cannot open file", -1);
  EXPECT_EQ(bar.Message(), "Cannot open file");
  EXPECT_EQ(bar.IsTransient(), 0);
  EXPECT_EQ(bar.keepMessage, 1);
  EXPECT_EQ(Beeps(), std::vector<win::UINT>{16});

  AdvanceTo(8000);
  ReportStatus(&bar, "Line 12", 64);  // dropped, unheard
  EXPECT_EQ(bar.Message(), "Cannot open file");
  EXPECT_EQ(Beeps().size(), 1u);

  AdvanceTo(15000);  // 10 s after the error
  ReportStatus(&bar, "Line 13", 64);
  EXPECT_EQ(bar.Message(), "Line 13");
  EXPECT_EQ(bar.keepMessage, 0);
  EXPECT_EQ(Beeps(), (std::vector<win::UINT>{16, 64}));
}

TEST_F(StatusMessages, TransientMessagesGoBetweenNineAndTenSeconds) {
  ReportStatus(&bar, "Saved", 0);
  AdvanceTo(5000 + 8900);
  EXPECT_EQ(bar.Message(), "Saved");
  AdvanceTo(5000 + 10000);
  EXPECT_EQ(bar.Message(), "");
  EXPECT_EQ(bar.paneTexts, (std::vector<std::string>{"Saved", ""}));

  // With 0 as the fourth argument the text does not expire: it still stands 45 seconds later.
  ReportStatus(&bar, "Kept", 0, 0);
  AdvanceTo(60000);
  EXPECT_EQ(bar.Message(), "Kept");
  EXPECT_EQ(bar.MessageShown(), 0);
}

TEST_F(StatusMessages, TheSameTextRestartsItsTimeWithoutRepainting) {
  ReportStatus(&bar, "Searching", 0);
  AdvanceTo(5000 + 8000);
  ReportStatus(&bar, "Searching", 0);
  // Now 21900, which is 16.9 s after the first report but 8.9 s after the second, so the text
  // stands only because the repeat restarted its time.
  AdvanceTo(5000 + 8000 + 8900);
  EXPECT_EQ(bar.Message(), "Searching");
  EXPECT_EQ(bar.paneTexts, std::vector<std::string>{"Searching"});
  AdvanceTo(5000 + 8000 + 10000);
  EXPECT_EQ(bar.Message(), "");
}

TEST_F(StatusMessages, BeepSixteenIsOnlyASound) {
  ReportStatus(&bar, "Not found", 16);
  EXPECT_EQ(bar.keepMessage, 0);
  ReportStatus(&bar, "Found", 0);
  EXPECT_EQ(bar.Message(), "Found");
  EXPECT_EQ(Beeps(), std::vector<win::UINT>{16});
}

TEST_F(StatusMessages, SoundOffStillHoldsErrorsAndNoBarStillBeeps) {
  TempFolder temp;
  EditorOptions options(temp.File("vexa32"));
  options.makeSound = 0;
  ReportStatus(&bar, "Read only", -1);
  EXPECT_EQ(bar.keepMessage, 1);
  EXPECT_TRUE(Beeps().empty());
  options.makeSound = 1;
  ReportStatus(nullptr, "Before the bar", -1);  // the options report before the bar exists
  EXPECT_EQ(Beeps(), std::vector<win::UINT>{16});
}

TEST_F(StatusMessages, ExclamationFlagAndClockWrap) {
  now = 0xFFFFF000u;  // four seconds before the clock wraps
  bar.SetMessage("Wrapping", 1, 1);
  EXPECT_EQ(Beeps(), std::vector<win::UINT>{win::MB_ICONEXCLAMATION});
  // In unsigned 32-bit arithmetic 0x1000 - 0xFFFFF000 is 0x2000, or 8192 ms, still under the
  // limit; at 0x2000 the difference is 12288 ms and the text goes.
  now = 0x00001000u;  // about eight seconds later
  bar.ExpireMessage();
  EXPECT_EQ(bar.Message(), "Wrapping");
  now = 0x00002000u;
  bar.ExpireMessage();
  EXPECT_EQ(bar.Message(), "");
}
