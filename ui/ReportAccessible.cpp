// The report's accessible interface: a QAccessibleWidget for the window with the painted grid as a list of its fact cells, and the chart.
#include "ui/ReportAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "core/CardTable.h"
#include "platform/Drawing.h"
#include "ui/ProgressChart.h"
#include "ui/ProgressDlg.h"
#include "ui/ProgressReport.h"

namespace qb {
namespace {

// Lets a screen reader walk the painted fact grid, whose cells are not widgets. Qt asks
// ReportFactory for the report window's interface and gets a ReportAccessible, which lists the
// window's own widgets first and then 169 cells, one for each pair of factors from 0 to 12. A cell
// is made on first request and kept under its id until the window's interface is destroyed.
inline constexpr int FactCount = 13 * 13;

// A part of the report that is only painted: a read-only leaf of the report's interface
// whose name, place and presence are read from the report when asked, so they follow the
// record and the view.
class PaintedPart : public QAccessibleInterface {
 public:
  // A part whose parent is `parent` (by its id), or the report itself.
  explicit PaintedPart(CProgressDlg* report, QAccessible::Id parent = 0)
      : report_(report), parent_(parent) {}

  bool isValid() const override { return !report_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return report_ ? report_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return parent_ != 0 ? QAccessible::accessibleInterface(parent_)
                        : QAccessible::queryAccessibleInterface(report_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && report_ ? Name(*report_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!report_) return {};
    const QRect r = ToQRect(Place(report_->screenWidth(), report_->screenHeight()));
    return QRect(report_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !report_ || !report_->isVisible() || !ShownIn(report_->view());
    return s;
  }

 protected:
  virtual QString Name(const CProgressDlg& report) const = 0;
  virtual Rect Place(int W, int H) const = 0;
  virtual bool ShownIn(ReportView view) const = 0;

  CProgressDlg* report() const { return report_.data(); }

 private:
  QPointer<CProgressDlg> report_;
  QAccessible::Id parent_;
};

// One cell of the grid, which the "Over time" view does not paint: an item of the grid's list.
class FactCellAccessible final : public PaintedPart {
 public:
  FactCellAccessible(CProgressDlg* report, QAccessible::Id grid, int card)
      : PaintedPart(report, grid), card_(card) {}
  QAccessible::Role role() const override { return QAccessible::ListItem; }

 protected:
  QString Name(const CProgressDlg& report) const override { return report.FactCellName(card_); }
  Rect Place(int W, int H) const override {
    return ProgressCellRect(W, H, FirstFactor(card_), SecondFactor(card_));
  }
  bool ShownIn(ReportView view) const override { return view != ReportView::OverTime; }

 private:
  int card_;
};

// The "Over time" view's chart, which a screen reader reads as its summary in words.
class ChartAccessible final : public PaintedPart {
 public:
  using PaintedPart::PaintedPart;
  QAccessible::Role role() const override { return QAccessible::Chart; }

 protected:
  QString Name(const CProgressDlg& report) const override { return report.ChartSummary(); }
  Rect Place(int W, int H) const override { return ProgressChartRect(W, H); }
  bool ShownIn(ReportView view) const override { return view == ReportView::OverTime; }
};

// The grid as a list of its cells, row by row as it is painted: a reader moves through it
// cell by cell, and the report's opening words are its title and summary, not 169 cells.
class FactGridAccessible final : public PaintedPart {
 public:
  using PaintedPart::PaintedPart;
  ~FactGridAccessible() override {
    for (QAccessible::Id id : cellIds_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  int childCount() const override { return FactCount; }
  QAccessibleInterface* child(int card) const override {
    if (card < 0 || card >= FactCount) return nullptr;
    // Made when first asked for and kept in Qt's cache, which hands out one id per cell.
    QAccessible::Id& id = cellIds_[card];
    if (id == 0) {
      const QAccessible::Id self = QAccessible::uniqueId(const_cast<FactGridAccessible*>(this));
      id = QAccessible::registerAccessibleInterface(new FactCellAccessible(report(), self, card));
    }
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int card = 0; card < FactCount; ++card) {
      if (cellIds_[card] != 0 && QAccessible::accessibleInterface(cellIds_[card]) == child)
        return card;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int card = 0; card < FactCount; ++card) {
      QAccessibleInterface* cell = child(card);
      if (cell && cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }

 protected:
  QString Name(const CProgressDlg&) const override {
    return CProgressDlg::tr("Every fact, row by row");
  }
  Rect Place(int W, int H) const override {
    const Rect first = ProgressCellRect(W, H, 0, 0), last = ProgressCellRect(W, H, 12, 12);
    return {first.left, first.top, last.right, last.bottom};
  }
  bool ShownIn(ReportView view) const override { return view != ReportView::OverTime; }

 private:
  // Indexed by card, 0 meaning not made yet; mutable because the const child() fills it.
  mutable std::array<QAccessible::Id, FactCount> cellIds_{};
};

class ReportAccessible final : public QAccessibleWidget {
 public:
  explicit ReportAccessible(CProgressDlg* report)
      : QAccessibleWidget(report, QAccessible::Dialog), report_(report) {}

  // The widgets (the buttons, in their Tab order), the grid, then the chart.
  int childCount() const override { return QAccessibleWidget::childCount() + 2; }

  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    if (index == widgets) {
      if (gridId_ == 0)
        gridId_ = QAccessible::registerAccessibleInterface(new FactGridAccessible(report_));
      return QAccessible::accessibleInterface(gridId_);
    }
    if (index == widgets + 1) {
      if (chartId_ == 0)
        chartId_ = QAccessible::registerAccessibleInterface(new ChartAccessible(report_));
      return QAccessible::accessibleInterface(chartId_);
    }
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (gridId_ != 0 && QAccessible::accessibleInterface(gridId_) == child)
      return QAccessibleWidget::childCount();
    if (chartId_ != 0 && QAccessible::accessibleInterface(chartId_) == child)
      return QAccessibleWidget::childCount() + 1;
    return QAccessibleWidget::indexOfChild(child);
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) return widget;
    for (int i = QAccessibleWidget::childCount(); i < childCount(); ++i) {
      QAccessibleInterface* part = child(i);
      if (part && !part->state().invisible && part->rect().contains(x, y)) return part;
    }
    return nullptr;
  }

 protected:
  ~ReportAccessible() override {
    if (gridId_ != 0) QAccessible::deleteAccessibleInterface(gridId_);
    if (chartId_ != 0) QAccessible::deleteAccessibleInterface(chartId_);
  }

 private:
  CProgressDlg* report_;
  mutable QAccessible::Id gridId_ = 0;
  mutable QAccessible::Id chartId_ = 0;
};

QAccessibleInterface* ReportFactory(const QString& className, QObject* object) {
  // Qt offers class names from the object's own up through its base classes; null lets it go on
  // looking.
  if (className != QLatin1String(CProgressDlg::staticMetaObject.className())) return nullptr;
  auto* report = qobject_cast<CProgressDlg*>(object);
  return report ? new ReportAccessible(report) : nullptr;
}

}  // namespace

void InstallReportAccessibility() {
  // A static's initialiser runs once, however many report windows call this.
  static const bool installed = [] {
    QAccessible::installFactory(ReportFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace qb
