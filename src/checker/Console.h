// The checker's console: lines of text out, and the wait for Enter after a fatal stop.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

namespace vetra {

class Console {
  public:
    Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    // Writes the text as one line.
    void Line(std::string_view text);

    // Reads one line of input; at the end of the input (a closed console) it returns at once.
    void WaitForEnter();

  private:
    std::istream& in_;
    std::ostream& out_;
};

}  // namespace vetra
