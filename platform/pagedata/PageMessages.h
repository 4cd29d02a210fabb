#pragma once
// How a page error quotes the page: outside text shown bounded and escaped,
// so that every message stays one short, whole line.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

class TComponent;

// Longest quote of page text, and longest explanation, in a message.
constexpr std::size_t kMessageQuoteBytes = 40, kMessageWhereBytes = 120, kMessageProblemBytes = 200;

// Text from outside (a page, a file name) as an error message quotes it: at
// most MaxBytes of it, then "...", with control characters and bytes that are
// no UTF-8 written as escapes, so the message stays one short line.
std::string ShownInMessage(std::string_view Text, std::size_t MaxBytes);
// Page text in quotes, at most kMessageQuoteBytes of it.
std::string QuotedInMessage(std::string_view Text);
// Throws the page error "Page error: Where: Problem", both parts bounded.
[[noreturn]] void FailPage(const std::string& Where, const std::string& Problem);
// What went wrong, as a page error says it: "not enough memory" for an
// allocation that failed (whose own message names no problem a reader
// understands), the exception's message otherwise.
std::string ProblemOf(const std::exception& E);
// A component as a message names it: its name, or "<unnamed TClass>".
std::string ComponentLabel(const TComponent& C);
