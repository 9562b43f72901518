#pragma once

namespace kovelta {

/// Base of whatever is known by its address, to listeners or as an interface: it can be neither
/// copied nor moved.
class pinned {
 public:
  pinned(const pinned&) = delete;
  pinned& operator=(const pinned&) = delete;

 protected:
  pinned() = default;
  ~pinned() = default;
};

}  // namespace kovelta
