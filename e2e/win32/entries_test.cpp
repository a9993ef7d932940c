// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
// Whole entries, long pastes, the result boxes and keys that change no text.
#include "harness.h"

using namespace driver;

namespace {

using Entries = Driven;

TEST_F(Entries, WholeEntriesSetAsAPasteSetsThem) {
  for (const expected::Entry& row : expected::Entries) {
    SetText(Control(row.entry), FromUtf8(row.text).c_str());
    EXPECT_EQ(TextOf(Control(row.result)), FromUtf8(row.expected))
        << row.what << ": \"" << row.text << "\"";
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
  ASSERT_NE(ReadyMessageBox(), nullptr) << "no message ready for input for ./";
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
