// The report's accessible interface: a QAccessibleWidget for the window with one child per painted fact cell.
#include "ui/ReportAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "core/CardTable.h"
#include "platform/Drawing.h"
#include "ui/ProgressDlg.h"
#include "ui/ProgressReport.h"

namespace qb {
namespace {

inline constexpr int FactCount = 13 * 13;

// The grid as a list of its cells, row by row as it is painted: a reader moves through it
// cell by cell, and the report's opening words are its title and summary, not 169 cells.
class FactGridAccessible;

// One painted cell: all it has is a name and a place, both read from the report when asked,
// so they follow the record and the view.
class FactCellAccessible final : public QAccessibleInterface {
 public:
  FactCellAccessible(CProgressDlg* report, QAccessible::Id grid, int card)
      : report_(report), grid_(grid), card_(card) {}

  bool isValid() const override { return !report_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return report_ ? report_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(grid_); }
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
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !report_ || !report_->isVisible();
    return s;
  }

 private:
  QPointer<CProgressDlg> report_;
  QAccessible::Id grid_;
  int card_;
};

class FactGridAccessible final : public QAccessibleInterface {
 public:
  explicit FactGridAccessible(CProgressDlg* report) : report_(report) {}
  ~FactGridAccessible() override {
    for (QAccessible::Id id : cellIds_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  bool isValid() const override { return !report_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return report_ ? report_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(report_.data());
  }
  int childCount() const override { return FactCount; }
  QAccessibleInterface* child(int card) const override {
    if (card < 0 || card >= FactCount) return nullptr;
    // Made when first asked for and kept in Qt's cache, which hands out one id per cell.
    QAccessible::Id& id = cellIds_[card];
    if (id == 0) {
      const QAccessible::Id self = QAccessible::uniqueId(const_cast<FactGridAccessible*>(this));
      id = QAccessible::registerAccessibleInterface(new FactCellAccessible(report_, self, card));
    }
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int card = 0; card < FactCount; ++card) {
      if (cellIds_[card] != 0 && QAccessible::accessibleInterface(cellIds_[card]) == child) return card;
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
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? CProgressDlg::tr("Every fact, row by row") : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!report_) return {};
    const int w = report_->screenWidth(), h = report_->screenHeight();
    const QRect grid = ToQRect(ProgressCellRect(w, h, 0, 0)).united(ToQRect(ProgressCellRect(w, h, 12, 12)));
    return QRect(report_->mapToGlobal(grid.topLeft()), grid.size());
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !report_ || !report_->isVisible();
    return s;
  }

 private:
  QPointer<CProgressDlg> report_;
  mutable std::array<QAccessible::Id, FactCount> cellIds_{};
};

class ReportAccessible final : public QAccessibleWidget {
 public:
  explicit ReportAccessible(CProgressDlg* report)
      : QAccessibleWidget(report, QAccessible::Dialog), report_(report) {}

  // The buttons first, in their Tab order, then the grid.
  int childCount() const override { return QAccessibleWidget::childCount() + 1; }

  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    if (index > widgets) return nullptr;
    if (gridId_ == 0) gridId_ = QAccessible::registerAccessibleInterface(new FactGridAccessible(report_));
    return QAccessible::accessibleInterface(gridId_);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (gridId_ != 0 && QAccessible::accessibleInterface(gridId_) == child)
      return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) return widget;
    QAccessibleInterface* grid = child(QAccessibleWidget::childCount());
    return grid && grid->rect().contains(x, y) ? grid : nullptr;
  }

 protected:
  ~ReportAccessible() override {
    if (gridId_ != 0) QAccessible::deleteAccessibleInterface(gridId_);
  }

 private:
  CProgressDlg* report_;
  mutable QAccessible::Id gridId_ = 0;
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
