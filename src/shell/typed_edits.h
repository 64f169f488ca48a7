// What an edit of the user's may put into a text box, against what the
// program puts there. A box limits what is typed, pasted or dropped into it
// (a length, the characters of a number); a text the program puts into a
// box (a stored job field, a design's tag, a rating's result) is never cut
// or filtered by those limits: it stays whole, however long, and comes back
// from the box as it went in. The user may shorten such a text, or replace
// part of it with no more than he takes out; typing never makes a box longer
// than its limit, or than the text it holds when that is longer already.
//
// Every text box of a window's control table has these limits
// (control_table.h): its own length or the toolkit's usual one. The key
// filters of window_helpers.h drop single keys before they reach the box;
// these limits hold for every edit, keys, pastes and drops alike: an edit is
// checked once the box took it, and only what passes a limit is taken out.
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
    Number,        // digits and "."; anything else is dropped with a beep
    SignedNumber,  // also a minus in front, once
};

// Limits what the user's edits add to the box to maxLength characters in
// all: what an edit adds beyond that is dropped from its end (a key typed
// into a full box leaves it as it was, a paste keeps its beginning), and cut
// then runs (a window says so beside the box). A box that holds a longer
// text keeps that length as its limit until the user shortens it. Lifts the
// toolkit's own limit, which would cut a longer text the program puts in.
// Calling again replaces the limit and cut.
void limitTypedLength(QLineEdit* box, int maxLength, std::function<void()> cut = {});

// Keeps only the characters of `allowed` from what an edit adds.
void limitTypedCharacters(QLineEdit* box, TypedCharacters allowed);

// The text a box gives its record when a text column keeps it without its
// blanks at either end: a text the user edited without them, one the program
// put there and the user left alone exactly as it stands.
QString enteredText(const QLineEdit* box);

} // namespace vanto::shell
