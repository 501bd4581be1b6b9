#include "platform/win/backend/NullBackend.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win/backend/BackendCalls.h"
#include "platform/win/input/KeyState.h"

using namespace win;

TEST(NullBackend, AnswersScriptedThenDefaultButtons) {
  NullBackend& null = TheNullBackend();
  null.Clear();
  null.QueueAnswer(IDNO);
  EXPECT_EQ(MessageBox(nullptr, "Save changes?", "Vexa", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  struct Case {
    UINT style;
    int answer;
  } defaults[] = {{MB_OK, IDOK},
                  {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                  {MB_YESNO, IDYES},
                  {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                  {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
                  {MB_RETRYCANCEL, IDRETRY}};
  for (const Case& c : defaults)
    EXPECT_EQ(MessageBox(nullptr, "t", "c", c.style), c.answer) << c.style;
  ASSERT_EQ(null.Boxes().size(), 7u);
  EXPECT_EQ(null.Boxes()[0].text, "Save changes?");
  EXPECT_EQ(null.Boxes()[0].caption, "Vexa");

  MessageBeep(MB_ICONHAND);
  MessageBeep(MB_ICONASTERISK);
  EXPECT_EQ(null.Beeps(), (std::vector<UINT>{MB_ICONHAND, MB_ICONASTERISK}));

  null.SetKeyDown(0x1B, true);
  EXPECT_EQ(GetAsyncKeyState(0x1B) & 0x8000, 0x8000);
  EXPECT_EQ(GetAsyncKeyState(0x41), 0);
  detail::SetAsyncKeyDown(0x41, true);  // a key the window system reported
  EXPECT_EQ(GetAsyncKeyState(0x41) & 0x8000, 0x8000);
  detail::SetAsyncKeyDown(0x41, false);
  null.SetWaveOutDeviceCount(0);
  EXPECT_EQ(waveOutGetNumDevs(), 0u);
  null.Clear();
}

TEST(NullBackend, InstalledBackendTakesTheCalls) {
  NullBackend mine;
  SetBackend(&mine);
  MessageBeep(MB_ICONEXCLAMATION);
  SetBackend(nullptr);
  EXPECT_EQ(mine.Beeps().size(), 1u);
  EXPECT_TRUE(TheNullBackend().Beeps().empty());
}

TEST(WaveOutDevices, CountsPlaybackDevicesOfTheListing) {
  EXPECT_EQ(CountPlaybackDevices((std::string(VEXA_TEST_DATA) + "/backend/fixtures/pcm").c_str()),
            3u);
  EXPECT_EQ(CountPlaybackDevices("/no/such/listing"), 0u);
}
