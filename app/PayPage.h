#pragma once

#include "SeasonLambsToRead.h"

#include "season/DeliveryPay.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class PayWeeksPlot;
class ReportTableModel;
class SettingsStore;

// What the delivery list's lambs pay by week, beside the delivery tab: each lamb's expected
// settlement this week and the three after, its best week and when it reaches its target, the
// totals per week as bars, and the farmer's price table to change.
class PayPage : public QWidget {
  public:
    struct Source {
        SeasonLambsToRead lambs;
        flokk::PayTable table = flokk::DefaultPayTable();
        QString tableText; // as stored, or the defaults'
        QString tableNote; // why the stored table was not used; empty when it was
        QString whereKept; // the setting, for a note
        std::function<void(const QString&)> keep; // stores a table that reads
    };
    // The farmer's table from the settings: the defaults, with a note naming the setting, when
    // it cannot be read.
    static Source FromSettings(SettingsStore& store, SeasonLambsToRead lambs);

    PayPage(Source source, QWidget* parent);

    // The pay for the list and the choices the delivery tab shows.
    void reckon(const flokk::DeliveryList& list, const flokk::ForecastChoices& choices);
    const flokk::DeliveryPay& pay() const { return m_pay; }
    const flokk::PayTable& table() const { return m_table; }

    QString title() const;
    QString fileName() const;
    QStringList lines() const;
    PayWeeksPlot* plot() const { return m_plot; }
    const ReportTableModel* rows() const { return m_rows; }

  private:
    void takeTable();
    void showNotes();

    SeasonLambsToRead m_lambs;
    flokk::PayTable m_table;
    QString m_tableNote, m_whereKept;
    std::function<void(const QString&)> m_keep;
    flokk::DeliveryList m_list;
    flokk::ForecastChoices m_choices;
    flokk::DeliveryPay m_pay;

    QLabel* m_notes = nullptr;
    QLabel* m_summary = nullptr;
    PayWeeksPlot* m_plot = nullptr;
    ReportTableModel* m_rows = nullptr;
    QPlainTextEdit* m_text = nullptr;
};
