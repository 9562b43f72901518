#pragma once

#include <array>
#include <vector>

#include "app/context.h"
#include "planeditor/editor_list.h"
#include "planeditor/plan_edits.h"

namespace kovelta {

/// The plan editor's routines: sections that open on their exercises, and in which both can be
/// added and deleted. Routines are known by their number.
class routine_list : pinned {
 public:
  routine_list(context& app, group& view, int plan, date today);

  /// Adds an empty routine at the end.
  void addfunction();
  /// Switches the mode in which a tap on a header deletes its routine.
  void deletefunction() { set_deleting_routines(!deleting_routines_); }
  /// Draws an open routine anew if its exercises are no longer those on show.
  void refresh(int routine);

 private:
  /// What a routine shows. All is empty while it is closed.
  struct routine_rows {
    std::vector<routineline> exercises;
    std::vector<shape_node*> boxes;
    bool deleting = false;  ///< Whether a tap on a row deletes its exercise.
  };

  /// Lists, closed, every routine up to `routines` that is not listed yet.
  void startingfunction(int routines);
  /// Lists one more routine.
  void lisamisfunction();
  /// Starts afresh after a routine was deleted, with the routines that are left.
  void reload(int routines);
  /// Opens a routine on exercises that have been read.
  void show_rows(int routine, std::vector<routineline> exercises);
  void draw_rows(int routine, std::vector<routineline> exercises);

  void routineheadertap(int routine);
  /// Opens a closed routine and closes an open one.
  void dayfunction(int routine);
  void deleteroutine(int routine);
  void set_deleting_routines(bool deleting);

  void addexercisesfunction(int routine);
  /// Switches the mode in which a tap on one of the routine's rows deletes its exercise.
  void deleteexercise(int routine);
  void routineexercisetap(int routine, std::size_t index);
  void openexercisedetail(int routine, std::size_t index);

  /// To the nearest position that the list could be dragged to.
  void slide_to(double position);
  double position() const { return list_.scrolling.list().position().y; }
  int count() const { return static_cast<int>(list_.sections.size()); }
  routine_rows& rows_of(int routine) { return rows_.at(routine - 1); }
  routine_edit edit_of(int routine) const;

  context& app_;
  const int plan_;
  const date today_;
  editor_list list_;
  std::array<routine_rows, max_routines> rows_;
  bool deleting_routines_ = false;
};

}  // namespace kovelta
