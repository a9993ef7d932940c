// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Whole entries, long pastes, the result boxes and keys that change no text.
#include "harness.h"

using namespace driver;

namespace {

using Entries = Driven;

TEST_F(Entries, WholeEntriesSetAsAPasteSetsThem) {
  struct Row {
    const char* entry;
    const char* result;
    const wchar_t* text;
    const wchar_t* expected;
  };
  for (const Row& row : {
           Row{"Text1", "Text3", L"2.75", L"69.85"},
           Row{"Text1", "Text3", L"3.5/8", L"92.075"},
           Row{"Text1", "Text3", L"5/8", L"15.875"},
           Row{"Text1", "Text3", L"2 3/4", L"69.85"},
           Row{"Text1", "Text3", L"-1.1/2", L"-38.1"},
           Row{"Text1", "Text3", L"1000", L"25 400"},
           Row{"Text1", "Text3", L"1.1/0", L""},
           Row{"Text1", "Text3", L"abc", L"0"},
           Row{"Text1", "Text3", L"\u00BD", L"0"},
           Row{"Text1", "Text3", L"", L""},
           Row{"Text2", "Text4", L"12.7", L"1/2"},
           Row{"Text2", "Text4", L"0.396875", L"1/64"},
           Row{"Text2", "Text4", L"100", L"3.937008"},
           Row{"Text2", "Text4", L"25.4", L"1"},
           Row{"Text2", "Text4", L"-12.7", L"-1/2"},
           Row{"Text2", "Text4", L"1E999", L""},
           Row{"Text2", "Text4", L"", L""},
       }) {
    SetText(Control(row.entry), row.text);
    EXPECT_EQ(TextOf(Control(row.result)), row.expected) << "for \"" << ToUtf8(row.text) << "\"";
  }
}

// A long paste converts whole, past the edit control's default limit of 30,000.
TEST_F(Entries, LongPasteConvertsWhole) {
  const std::wstring longEntry(40000, L'1');
  SetText(Control("Text2"), longEntry.c_str());
  EXPECT_EQ(TextOf(Control("Text2")).size(), 40000u);
  EXPECT_EQ(TextOf(Control("Text4")), L"");  // beyond the double range
}

TEST_F(Entries, TypingIntoAResultChangesNothing) {
  SetText(Control("Text1"), L"2");
  SetText(Control("Text2"), L"12.7");
  struct Row {
    const char* result;
    const char* next;  // where Tab goes from it
  };
  for (const Row& row : {Row{"Text3", "Text4"}, Row{"Text4", "Text1"}}) {
    Click(Control(row.result));
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == Control(row.result); }))
        << "a click did not take the focus to " << row.result;
    for (wchar_t key : std::wstring(L"99")) TypeCharacter(key);
    Key(VK_BACK);
    Key(VK_DELETE);
    TabTo(row.next);
  }
  EXPECT_EQ(TextOf(Control("Text1")), L"2");
  EXPECT_EQ(TextOf(Control("Text2")), L"12.7");
  EXPECT_EQ(TextOf(Control("Text3")), L"50.8");
  EXPECT_EQ(TextOf(Control("Text4")), L"1/2");
}

// Keys that move the caret or the selection change no text: no handler runs, so no message
// comes back and no result changes.
TEST_F(Entries, MovingAndSelectingRunNoHandler) {
  HWND text1 = Control("Text1");
  ASSERT_TRUE(WaitFor([&] { return program.Focus() == text1; }));
  TypeCharacter(L'.');
  TypeCharacter(L'/');
  ASSERT_TRUE(WaitFor([&] { return FindMessageBox() != nullptr; })) << "no message for ./";
  SetForegroundWindow(FindMessageBox());
  Key(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return FindMessageBox() == nullptr && program.Focus() == text1; }))
      << "the message did not close back to Text1";
  // the caret put in the box by a click, as a user would
  Click(text1);
  const std::vector<std::pair<WORD, std::initializer_list<WORD>>> keys = {
      {'A', {VK_CONTROL}},    {VK_HOME, {}},         {VK_END, {}},
      {VK_LEFT, {}},          {VK_RIGHT, {}},        {VK_LEFT, {VK_SHIFT}},
      {VK_RIGHT, {VK_SHIFT}}, {VK_HOME, {VK_SHIFT}}, {VK_END, {VK_SHIFT}}};
  for (const auto& [key, modifiers] : keys) Key(key, modifiers);
  // a message opened by any of them would take the Tab
  TabTo("Text2");
  EXPECT_EQ(FindMessageBox(), nullptr);
  EXPECT_EQ(TextOf(text1), L"./");
  EXPECT_EQ(TextOf(Control("Text3")), L"0");
  for (wchar_t character : std::wstring(L"38.1")) TypeCharacter(character);
  ASSERT_TRUE(WaitFor([&] { return TextOf(Control("Text4")) == L"1.1/2"; }));
  for (const auto& [key, modifiers] : keys) Key(key, modifiers);
  TabTo("Text3");
  EXPECT_EQ(TextOf(Control("Text2")), L"38.1");
  EXPECT_EQ(TextOf(Control("Text4")), L"1.1/2");
}

}  // namespace
