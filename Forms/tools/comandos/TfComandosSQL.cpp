/*
 * Builds the SQL console window and runs its text line by line inside TransQrySQL.
 * ButExecutarClick starts the transaction and hands each trimmed, non-empty line to executaLinha.
 * That sends a selection through a Comando cursor and anything else through QrySQL, then calls
 * commitRetaining. On an ErroBD the failing line is rolled back and the run stops. Closing or
 * destroying the window commits whatever transaction is still active.
 */
#include "TfComandosSQL.h"

#include "Comando.h"
#include "Dados.h"
#include "ErroBD.h"
#include "Mensagens.h"
#include "TeclasNavegacao.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// QrySQL is built on TransQrySQL, which the class declares first and so constructs first; swapping
// the two declarations would hand the query an unbuilt transaction.
TfComandosSQL::TfComandosSQL(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      TransQrySQL(dados().DataBase, QStringLiteral("TransQrySQL")),
      QrySQL(dados().DataBase, TransQrySQL)
{
    setObjectName(QStringLiteral("TfComandosSQL"));
    setWindowTitle(QStringLiteral(" Comandos SQL"));
    resize(640, 480);

    LabelAtencao = new QLabel(QStringLiteral("ATENÇÃO: Execute somente se tiver certeza!"), this);
    LabelAtencao->setObjectName(QStringLiteral("LabelAtencao"));
    LabelAtencao->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    LabelInstrucao = new QLabel(QStringLiteral("Digite o comando desejado e clique em Executar"), this);
    LabelInstrucao->setObjectName(QStringLiteral("LabelInstrucao"));
    MemoVerifica = new QPlainTextEdit(this);
    MemoVerifica->setObjectName(QStringLiteral("MemoVerifica"));
    MemoVerifica->setLineWrapMode(QPlainTextEdit::NoWrap);
    ButExecutar = new QPushButton(QStringLiteral("Executar"), this);
    ButExecutar->setObjectName(QStringLiteral("ButExecutar"));
    // The button does not turn into the default one when it takes focus.
    ButExecutar->setAutoDefault(false);

    auto *l = new QVBoxLayout(this);
    l->addWidget(LabelAtencao);
    l->addWidget(LabelInstrucao);
    l->addWidget(MemoVerifica, 1);
    l->addWidget(ButExecutar, 0, Qt::AlignRight);

    // ENTER makes a new line in the box.
    TeclasNavegacao::instala(this)->exclui(MemoVerifica);
    connect(ButExecutar, &QPushButton::clicked, this, &TfComandosSQL::ButExecutarClick);
}

// Covers a window destroyed without a close event.
TfComandosSQL::~TfComandosSQL() { encerraTransacao(); }

void TfComandosSQL::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Each time the window is shown, it starts with an empty box.
    MemoVerifica->clear();
    MemoVerifica->setFocus();
}

void TfComandosSQL::closeEvent(QCloseEvent *e)
{
    encerraTransacao();
    QWidget::closeEvent(e);
}

void TfComandosSQL::encerraTransacao()
{
    QrySQL.close();
    if (TransQrySQL.ativa()) TransQrySQL.commit();
}

void TfComandosSQL::executaLinha(const QString &linha)
{
    Comando comando(dados().DataBase, linha);
    // ehSelecao decides from the statement, with the write side of the transaction, whether the
    // line is a query.
    if (comando.ehSelecao(TransQrySQL.escrita())) {
        // The query runs; its cursor closes before a row is read.
        comando.abreCursor(TransQrySQL.escrita(), {}, true)->fecha();
    } else {
        QrySQL.sql.defineTexto(linha);
        QrySQL.execSQL();
    }
    // Retaining makes this line permanent while keeping the transaction open for the next one.
    TransQrySQL.commitRetaining();
}

void TfComandosSQL::ButExecutarClick()
{
    if (MemoVerifica->toPlainText().isEmpty()) {
        informacao(QStringLiteral("Nenhuma comando encontrado!"));
        return;
    }
    TransQrySQL.inicia();
    QrySQL.close();
    QrySQL.sql.clear();
    // Only '\n' splits, so each statement must fit on one line; trimmed also drops a '\r' left at
    // a line's end.
    const QStringList linhas = MemoVerifica->toPlainText().split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        // A line of blanks is as empty as an empty one.
        const QString linha = linhas.at(i).trimmed();
        if (linha.isEmpty()) continue;
        try {
            executaLinha(linha);
        } catch (const ErroBD &e) {
            // The lines before stay committed; this one and the later ones change nothing.
            TransQrySQL.rollbackRetaining();
            // i + 1 counts skipped blank lines too, so it is the line's number in the box: a
            // failure on the third line is reported as Linha 3 even if the second was blank.
            mensagemErro(e.mensagem() + QStringLiteral("\r\rLinha %1: %2").arg(i + 1).arg(linha));
            return;
        }
    }
    // On success the box empties, and the final commit ends the transaction instead of retaining
    // it.
    MemoVerifica->clear();
    QrySQL.sql.clear();
    QrySQL.close();
    TransQrySQL.commit();
    informacao(QStringLiteral("Comandos executados com sucesso! Feche a janela e Reinicie o programa!"));
}
