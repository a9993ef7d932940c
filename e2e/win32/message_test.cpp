// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// The input-error message: shown for a rejected entry, answered three ways, the entry then
// selected.
#include "harness.h"

using namespace driver;

namespace {

// Each value is the parameter of one run of the test. A new one needs a case in the test's switch,
// a place in the list of values and its own name at the end: without that name it would share
// WithAClickOnOK, and GoogleTest refuses duplicate names.
enum class Dismissal { Enter, Escape, Click };

// Driven is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Message : public Driven, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(Message, ShownForARejectedEntryThenTheEntrySelected) {
  HWND text1 = Control("Text1");
  HWND text3 = Control("Text3");
  // 2.75 x 25.4 = 69.85, the result that must outlive the rejected entry.
  SetText(text1, L"2.75");
  EXPECT_EQ(TextOf(text3), L"69.85");
  Click(Control("Text2"));  // the message must bring the focus back
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control("Text2"); }))
      << "a click did not take the focus to Text2";
  Click(text1);
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == text1; }))
      << "a click did not take the focus to Text1";
  // "/" typed after the point of 2.75: typed, not sent, for a sent change would wait for the
  // modal box to close
  Key(VK_HOME);
  // Two steps from the start pass "2" and ".", so the "/" lands before "75" and makes 2./75.
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  TypeCharacter(L'/');
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox()) != nullptr; }))
      << "no message box titled \"" << expected::MessageTitle << "\"";
  EXPECT_EQ(GetWindow(box, GW_OWNER), program.window) << "the message's owner";
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), FromUtf8(std::string(expected::MessageFirstLine) +
                                                      "\r\n" + expected::MessageSecondLine));
  HWND icon = GetDlgItem(box, 0x14);
  EXPECT_TRUE(!icon || SendMessageW(icon, STM_GETICON, 0, 0) == 0 || !IsWindowVisible(icon))
      << "the message has an icon";
  std::vector<std::wstring> buttons;
  HWND ok = nullptr;
  // Only visible buttons among the direct children count. With none, ok stays null, which the
  // click case checks before using it.
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
      buttons.push_back(TextOf(child));
      ok = child;
    }
  }
  EXPECT_EQ(buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_EQ(TextOf(text1), L"2./75") << "Text1 while the message shows";

  // Finding the box is not enough: the keys and the click below need one that already takes input.
  ASSERT_EQ(ReadyMessageBox(), box) << "the message never became ready for input";
  switch (GetParam()) {
    case Dismissal::Enter:
      Key(VK_RETURN);
      break;
    case Dismissal::Escape:
      Key(VK_ESCAPE);
      break;
    case Dismissal::Click:
      ASSERT_NE(ok, nullptr);
      Click(ok);
      break;
  }
  ASSERT_TRUE(WaitFor([&] { return FindMessageBox() == nullptr; })) << "the message did not close";
  EXPECT_TRUE(WaitFor([&] { return program.Focus() == text1; })) << "Text1 lost the focus";
  DWORD start = 0, end = 0;
  DWORD_PTR ignored;
  // The program is another process, so the wait has a limit. If no answer comes, end stays 0 and
  // the check for 5, the length of 2./75, fails.
  SendMessageTimeoutW(text1, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                      reinterpret_cast<LPARAM>(&end), SMTO_NORMAL, AnswerTimeout, &ignored);
  EXPECT_EQ(TextOf(text1), L"2./75") << "Text1 keeps the text as typed";
  EXPECT_EQ(start, 0u) << "the selection start";
  EXPECT_EQ(end, 5u) << "the selection end";
  EXPECT_EQ(TextOf(text3), L"69.85") << "Text3 keeps its previous text";
  // the next keystroke replaces the whole entry
  TypeCharacter(L'2');
  // 2 x 25.4 = 50.8 comes out only if the "2" replaced the selected text; added to 2./75 it would
  // give another entry.
  EXPECT_TRUE(WaitFor([&] { return TextOf(text3) == L"50.8"; }))
      << "the keystroke after the message left Text1 \"" << ToUtf8(TextOf(text1)) << "\"";
}

INSTANTIATE_TEST_SUITE_P(Dismissed, Message,
                         ::testing::Values(Dismissal::Enter, Dismissal::Escape, Dismissal::Click),
                         [](const ::testing::TestParamInfo<Dismissal>& info) {
                           switch (info.param) {
                             case Dismissal::Enter:
                               return "WithEnter";
                             case Dismissal::Escape:
                               return "WithEscape";
                             case Dismissal::Click:
                               break;
                           }
                           return "WithAClickOnOK";
                         });

}  // namespace
