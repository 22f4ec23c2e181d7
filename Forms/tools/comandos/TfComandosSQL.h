#pragma once
// The SQL command console: statements typed by hand, one per line, run against the open
// database for maintenance. Every line is committed as soon as it has run; the first line the
// database refuses stops the run (the lines before it stay committed). It shows no data: a
// query runs, its rows are neither read nor shown (anyone may open the console, also before the
// login), and the lines after it run as well.

#include "Query.h"
#include "Transacao.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfComandosSQL : public QWidget {
    Q_OBJECT
public:
    explicit TfComandosSQL(QWidget *parent = nullptr);
    ~TfComandosSQL() override;

    Transacao TransQrySQL;
    Query QrySQL;

    QLabel *LabelAtencao;
    QLabel *LabelInstrucao;
    QPlainTextEdit *MemoVerifica;
    QPushButton *ButExecutar;

    void ButExecutarClick();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Runs one line and commits it.
    void executaLinha(const QString &linha);
    void encerraTransacao();
};
