#pragma once
// How a page error quotes the page: outside text shown bounded and escaped,
// so that every message stays one short, whole line.
#include <cstddef>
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
// A component as a message names it: its name, or "<unnamed TClass>".
std::string ComponentLabel(const TComponent& C);
