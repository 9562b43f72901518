#pragma once

#include "platform/group.h"
#include "widgets/graph_layout.h"
#include "widgets/graph_plot.h"

namespace kovelta {

/// A line graph of seven days, weeks or months at a time, which fills the lower part of a screen.
class periodgraph : pinned {
 public:
  /// `globalinterval` is the mode, which the graph's buttons change and which outlasts it.
  periodgraph(group& view, date today, graph_interval& globalinterval);

  /// Replaces whatever was on show with the newest page of a series of days.
  void show(series days, bucket_rule rule, const axis_caption& caption);

 private:
  void selectdaymode() { select_mode(graph_interval::day); }
  void selectweekmode() { select_mode(graph_interval::week); }
  void selectmonthmode() { select_mode(graph_interval::month); }
  void select_mode(graph_interval mode);
  void enter_mode();

  bool has_page(int page) const;
  void showolderpage();
  void shownewerpage();
  void draw_page(int page);

  timeline periods() const { return {mode_, today_}; }

  const date today_;
  graph_interval& mode_;
  series days_;
  bucket_rule rule_;
  series values_;  ///< By the periods of the mode.
  int page_ = 0;

  group* caption_ = nullptr;
  group* plotted_ = nullptr;
  node* older_arrow_ = nullptr;
  node* newer_arrow_ = nullptr;
};

}  // namespace kovelta
