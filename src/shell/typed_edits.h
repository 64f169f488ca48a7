// What an edit of the user's may put into a text box, against what the
// program puts there. A box limits what is typed, pasted or dropped into it
// (a length, the characters of a number); a text the program puts into a
// box (a stored job field, a design's tag, a rating's result) is never cut
// or filtered by those limits: it stays whole, however long, and comes back
// from the box as it went in. The user may shorten such a text, or replace
// part of it with no more than he takes out; typing never makes a box longer
// than its limit, or than the text it holds when that is longer already.
//
// An edit is taken whole or not at all: a paste or drop that holds a
// character the box refuses, or that would make the box longer than its
// limit, leaves the box as it was (text, selection, and whether the user
// changed it), with a beep; a value is never taken changed. Blanks and line
// breaks at either end of what is pasted into a number box (a spreadsheet's
// cell brings a line break) are no part of the number and are left out.
// Every box here holds one line: a paste into a text box loses the line
// breaks at either end, and one inside stands as a blank ("FC-1 2750" and a
// line break gives "FC-1 2750"; two lines give one, their words a blank
// apart), as the one-line boxes of browsers take a paste of several lines.
// A key typed into a full box is dropped without a beep, as the key filters
// of window_helpers.h drop it; they drop a refused key with a beep before it
// reaches the box.
//
// Every text box of a window's control table has these limits
// (control_table.h): its own length or the toolkit's usual one.
#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace vanto::shell {

// The longest text typing makes in a box without a limit of its own: the
// toolkit's usual length of a text box.
inline constexpr int kTypedTextLength = 32767;

// Which characters an edit may add to a box.
enum class TypedCharacters {
    Any,
    Number,        // digits and "."; an edit with anything else is refused with a beep
    SignedNumber,  // also a minus in front, once
};

// Limits what the user's edits add to the box to maxLength characters in
// all: an edit that would pass it is refused whole (a key typed into a full
// box leaves it as it was, and so does a paste that does not fit), and
// tooLong then runs (a window says so beside the box). A box that holds a
// longer text keeps that length as its limit until the user shortens it.
// Lifts the toolkit's own limit, which would cut a longer text the program
// puts in. Calling again replaces the limit and tooLong.
void limitTypedLength(QLineEdit* box, int maxLength, std::function<void()> tooLong = {});

// Refuses every edit that adds a character outside `allowed`.
void limitTypedCharacters(QLineEdit* box, TypedCharacters allowed);

// The text a box gives its record when a text column keeps it without its
// blanks at either end: a text the user edited without them, one the program
// put there and the user left alone exactly as it stands.
QString enteredText(const QLineEdit* box);

} // namespace vanto::shell
