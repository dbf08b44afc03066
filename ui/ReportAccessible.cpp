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

// One painted cell: all it has is a name and a place, both read from the report when asked,
// so they follow the record and the view.
class FactCellAccessible final : public QAccessibleInterface {
 public:
  FactCellAccessible(CProgressDlg* report, int card) : report_(report), card_(card) {}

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
    return t == QAccessible::Name && report_ ? report_->FactCellName(card_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!report_) return {};
    const QRect cell = ToQRect(ProgressCellRect(report_->screenWidth(), report_->screenHeight(),
                                                FirstFactor(card_), SecondFactor(card_)));
    return QRect(report_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    // The "Over time" view paints no grid.
    s.invisible = !report_ || !report_->isVisible() || report_->view() == ReportView::OverTime;
    return s;
  }

 private:
  QPointer<CProgressDlg> report_;
  int card_;
};

// The "Over time" view's chart, which a screen reader reads as its summary; there only in
// that view.
class ChartAccessible final : public QAccessibleInterface {
 public:
  explicit ChartAccessible(CProgressDlg* report) : report_(report) {}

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
    return t == QAccessible::Name && report_ ? report_->ChartSummary() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!report_) return {};
    const QRect chart = ToQRect(ProgressChartRect(report_->screenWidth(), report_->screenHeight()));
    return QRect(report_->mapToGlobal(chart.topLeft()), chart.size());
  }
  QAccessible::Role role() const override { return QAccessible::Chart; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !report_ || !report_->isVisible() || report_->view() != ReportView::OverTime;
    return s;
  }

 private:
  QPointer<CProgressDlg> report_;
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
