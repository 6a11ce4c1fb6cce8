#pragma once

#include "SeasonLambsToRead.h"

#include "season/DeliveryList.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class ReportTableModel;
class WeightHistogram;

// Which lambs are ready on a day: the farmer's targets and choices, the counts per group, the
// forecasts as bars against the targets, and every lamb of the register in a table. The season's
// weighings are read once, lambs in hand reckoned at once and lambs to be read when the page is
// turned to (reckonOnce); a change of a choice only reckons the list again.
class DeliveryPage : public QWidget {
  public:
    struct Source {
        SeasonLambsToRead lambs;
        bool registerFound = true;
        int season = 0; // the lambs' birth year: the days the list reaches

        flokk::ForecastChoices choices; // as the farmer left them
        // The choices the farmer keeps as settings (the feeding, the breed, the steps).
        std::function<void(const flokk::ForecastChoices&)> keep;
    };

    DeliveryPage(Source source, QWidget* parent);

    // The list for the lambs and the choices, the first time only.
    void reckonOnce();

    const flokk::DeliveryList& list() const { return m_list; }
    const flokk::ForecastChoices& choices() const { return m_choices; }
    // What a PDF of the page holds.
    QString title() const;
    // The PDF's proposed name, in Bokmål as every file the program names.
    QString fileName() const;
    QStringList lines() const;
    WeightHistogram* plot() const { return m_plot; }
    const ReportTableModel* table() const { return m_table; }

  private:
    void reckon();
    void takeChoices();
    // A change of "Mål i": the targets follow into the other weight.
    void convertTargets();

    SeasonLambsToRead m_lambs;
    bool m_reckoned = false;
    std::function<void(const flokk::ForecastChoices&)> m_keep;
    flokk::ForecastChoices m_choices;
    flokk::DeliveryList m_list;

    QDateEdit* m_day = nullptr;
    QComboBox* m_kind = nullptr;
    QDoubleSpinBox* m_ewe = nullptr;
    QDoubleSpinBox* m_ram = nullptr;
    QComboBox* m_feeding = nullptr;
    QComboBox* m_breed = nullptr;
    QCheckBox* m_grazing = nullptr;
    QLineEdit* m_steps = nullptr;
    QLabel* m_stepsNote = nullptr;
    QLabel* m_counts = nullptr;
    WeightHistogram* m_plot = nullptr;
    ReportTableModel* m_table = nullptr;
};
