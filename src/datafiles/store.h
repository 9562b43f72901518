#pragma once

#include <functional>
#include <map>

#include "datafiles/transaction.h"
#include "platform/action.h"

namespace kovelta {

/// The data files on the disk. A change happens whole or not at all, whenever the app is killed.
///
/// New contents are first written beside their files. A single rewritten file is then renamed into
/// place. For any other change a journal that lists its files is, and from that moment the change
/// holds: whatever is left of carrying it out is done before the next change, or at the next
/// launch. A journal ends on a line that closes it; one that is not exactly as written, cut short
/// or otherwise damaged, is no change at all, and its files stay as they were.
class store final : public documents {
 public:
  /// Settles a change that was cut short, as far as the disk lets it.
  explicit store(file_system& disk);

  /// The same, again if need be. Throws read_error while the journal of such a change cannot be
  /// read; until it can, every read throws read_error too, so that nothing half-settled is shown.
  void recover();

  /// A file that is there but cannot be read throws read_error; it is never taken for an empty one.
  bool exists(const std::string& name) const override;
  bool read_pieces(const std::string& name, const text_listener& take) const override;

  /// Saves what `edit` does to its transaction. Throws file_error, and then nothing has changed: a
  /// file that could not be read throws read_error.
  void change(const std::function<void(transaction&)>& edit);

  /// How many changes have been saved, which tells whether one has been since.
  std::size_t saved_count() const { return saved_; }

 private:
  enum class step { replace, remove };
  using journal = std::map<std::string, step>;

  void replace_one(const std::string& name, const file_change& change);
  void replace_all(const file_changes& changes);
  void put(const std::string& name, const std::optional<std::string>& content);
  void flush_or_undo(const action& undo);

  void settle();
  /// Every line of the journal, the closing one included.
  static std::string listing_of(const journal& steps);
  /// No steps for a journal that is not whole.
  journal read_journal() const;
  void refuse_while_hidden() const;

  file_system& disk_;
  journal pending_;  ///< What holds, but may not have been carried out yet.
  bool settled_ = false;
  bool journal_unread_ = false;  ///< Whether a journal hides what holds.
  std::size_t saved_ = 0;
};

}  // namespace kovelta
