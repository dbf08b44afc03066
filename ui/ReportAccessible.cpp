// The report's accessible interface: a QAccessibleWidget for the window with one child per painted fact cell and one for the chart.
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

inline constexpr int FactCount = 13 * 13;

// A part of the report that is only painted: a read-only leaf of the report's interface
// whose name, place and presence are read from the report when asked, so they follow the
// record and the view.
class PaintedPart : public QAccessibleInterface {
 public:
  explicit PaintedPart(CProgressDlg* report) : report_(report) {}

  bool isValid() const override { return !report_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return report_ ? report_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(report_.data());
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

 private:
  QPointer<CProgressDlg> report_;
};

// One cell of the grid, which the "Over time" view does not paint.
class FactCellAccessible final : public PaintedPart {
 public:
  FactCellAccessible(CProgressDlg* report, int card) : PaintedPart(report), card_(card) {}
  QAccessible::Role role() const override { return QAccessible::StaticText; }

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

class ReportAccessible final : public QAccessibleWidget {
 public:
  explicit ReportAccessible(CProgressDlg* report)
      : QAccessibleWidget(report, QAccessible::Dialog), report_(report) {}

  // The widgets, the fact cells, then the chart.
  int childCount() const override { return QAccessibleWidget::childCount() + FactCount + 1; }

  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const int card = index - widgets;
    if (card == FactCount) {
      if (chartId_ == 0) chartId_ = QAccessible::registerAccessibleInterface(new ChartAccessible(report_));
      return QAccessible::accessibleInterface(chartId_);
    }
    if (card > FactCount) return nullptr;
    // Made when first asked for and kept in Qt's cache, which hands out one id per cell.
    QAccessible::Id& id = cellIds_[card];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new FactCellAccessible(report_, card));
    return QAccessible::accessibleInterface(id);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (chartId_ != 0 && QAccessible::accessibleInterface(chartId_) == child)
      return QAccessibleWidget::childCount() + FactCount;
    for (int card = 0; card < FactCount; ++card) {
      if (cellIds_[card] != 0 && QAccessible::accessibleInterface(cellIds_[card]) == child)
        return QAccessibleWidget::childCount() + card;
    }
    return QAccessibleWidget::indexOfChild(child);
  }

 protected:
  ~ReportAccessible() override {
    for (QAccessible::Id id : cellIds_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    if (chartId_ != 0) QAccessible::deleteAccessibleInterface(chartId_);
  }

 private:
  CProgressDlg* report_;
  mutable std::array<QAccessible::Id, FactCount> cellIds_{};
  mutable QAccessible::Id chartId_ = 0;
};

QAccessibleInterface* ReportFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(CProgressDlg::staticMetaObject.className())) return nullptr;
  auto* report = qobject_cast<CProgressDlg*>(object);
  return report ? new ReportAccessible(report) : nullptr;
}

}  // namespace

void InstallReportAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ReportFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace qb
