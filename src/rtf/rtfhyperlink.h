// Reads the target of a HYPERLINK field instruction, keeping only the kinds of
// link the help viewer may follow.
#pragma once

#include <QString>

// The address of an instruction such as HYPERLINK "https://example.com" \o "tip",
// when it is an http, https, mailto or file address; empty otherwise (another
// field, a link to a place inside the document, or any other scheme).
QString HyperlinkTarget(const QString &instruction);
