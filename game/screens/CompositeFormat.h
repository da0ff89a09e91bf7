#pragma once
// Composite formatting as the designers write it in label formats: "{0} / {1}" with "{{" and
// "}}" for literal braces. A format or alignment after the index ("{0:N0}", "{1,5}") is read and
// ignored: values arrive already as text.
#include <string>
#include <vector>

namespace tl {

// A placeholder whose index has no value is kept as written, and an error is logged.
std::string CompositeFormat(const std::string& format, const std::vector<std::string>& values);

}  // namespace tl
