#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace qianfan {

// A list of handlers, run in the order in which they were added.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  // `owner` is only a label by which the handler can be removed again.
  void Add(Handler handler, const void* owner = nullptr) {
    if (handler) handlers_.emplace_back(owner, std::move(handler));
  }
  void Remove(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }

  // Runs the list as it stands now: a handler that is removed meanwhile still runs, one that is added does not.
  void Raise(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& entry : handlers) entry.second(args...);
  }

 private:
  std::vector<std::pair<const void*, Handler>> handlers_;
};

}  // namespace qianfan
