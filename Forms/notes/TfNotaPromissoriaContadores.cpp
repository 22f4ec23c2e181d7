// The three due-date counters over the whole table (overdue, due today, due in the next 7 days),
// counted off the user-interface thread.

#include "TfNotaPromissoria.h"

#include "Dados.h"
#include "Mensagens.h"
#include "ParcelasNaoPagas.h"
#include "Relogio.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include <array>
#include <memory>

// Creates the three caption labels and their three value labels; each caption and its value share
// one colour. They are not put into a layout here, and their text stays empty until
// CalculaContadores answers.
void TfNotaPromissoria::montaContadores()
{
    // Gives each label its object name and a bold style in the given colour.
    const auto rotulo = [this](const char *nome, const QString &cor) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(cor));
        return l;
    };
    LabelVencidas = rotulo("LabelVencidas", QStringLiteral("#b00000"));
    LabelVencidasValor = rotulo("LabelVencidasValor", QStringLiteral("#b00000"));
    LabelHoje = rotulo("LabelHoje", QStringLiteral("#0030a0"));
    LabelHojeValor = rotulo("LabelHojeValor", QStringLiteral("#0030a0"));
    LabelSemana = rotulo("LabelSemana", QStringLiteral("#006000"));
    LabelSemanaValor = rotulo("LabelSemanaValor", QStringLiteral("#006000"));
}

// Installments not paid: "NP_STATUS<>'P'". The overdue count runs over every due date since
// 1900, so it is written in the form the status-and-due-date index serves (same rows). The
// counting runs on the module's reading connection; the labels change when it answers.
void TfNotaPromissoria::CalculaContadores()
{
    // Today is read once, here, and copied into the reader, so all three counts use the same day
    // even if the read runs past midnight.
    const QDate dia = hoje();
    struct Contagem {
        int registros = 0;
        Moeda soma;
    };
    // The results sit in shared storage held by both callbacks: the reader fills it and the
    // completion step reads it, so it lives until both are gone.
    auto figuras = std::make_shared<std::array<Contagem, 3>>();
    LeituraParalela::Pedido p;
    p.tipo = QStringLiteral("contadoresNota");
    p.dono = this;
    // With today as D, the overdue count takes due dates from the fixed lower bound up to but not
    // including D. The second count takes exactly D, and the third takes D+1 through D+7. The
    // three ranges never overlap.
    p.le = [figuras, dia](LeituraParalela::Consultas &c) {
        // Each count closes the query before setting parameters and closes it again after reading.
        // DATA2 is set only when valid, because the "today" condition uses DATA1 alone.
        const auto conta = [&c](const QString &condicao, QDate d1, QDate d2) {
            Query &q = c.consulta(QStringLiteral("SELECT COUNT(NP_CODIGO) AS REGISTROS, SUM(NP_SALDO_DEVEDOR) AS VALOR "
                                                 "FROM NOTAPROMISSORIA\n") + condicao);
            q.close();
            q.defineParametro(QStringLiteral("DATA1"), d1);
            if (d2.isValid()) q.defineParametro(QStringLiteral("DATA2"), d2);
            q.open();
            const Contagem r{q[QStringLiteral("REGISTROS")].asInteger(), q[QStringLiteral("VALOR")].asMoeda()};
            q.close();
            return r;
        };
        (*figuras)[0] = conta(QStringLiteral("WHERE ") + ParcelasNaoPagas::condicao(QStringLiteral("%1>=:DATA1 AND %1<:DATA2")),
                              QDate(1900, 1, 1), dia);
        (*figuras)[1] = conta(QStringLiteral("WHERE NP_DT_VENCIMENTO=:DATA1 AND NP_STATUS<>'P'"), dia, {});
        (*figuras)[2] = conta(QStringLiteral("WHERE NP_DT_VENCIMENTO>=:DATA1 AND NP_DT_VENCIMENTO<=:DATA2 AND NP_STATUS<>'P'"),
                              dia.addDays(1), dia.addDays(7));
    };
    // Runs when the read has answered, and is the only step that touches the labels.
    p.pronto = [this, figuras] {
        const QList<std::tuple<QLabel *, QLabel *, QString>> rotulos{
            {LabelVencidas, LabelVencidasValor, QStringLiteral("  Vencidas/ Atrasadas")},
            {LabelHoje, LabelHojeValor, QStringLiteral("  Vencendo hoje")},
            {LabelSemana, LabelSemanaValor, QStringLiteral("  Vencendo prox. 7 dias")}};
        for (int i = 0; i < 3; ++i) {
            const auto &[rotulo, valor, texto] = rotulos.at(i);
            // The count comes before the caption, for example "3  Vencidas/ Atrasadas". The value
            // is shown as formatted money.
            rotulo->setText(QString::number(figuras->at(i).registros) + texto);
            valor->setText(figuras->at(i).soma.formatado());
        }
    };
    // On failure only the message is shown, and the labels keep their previous text.
    p.falhou = [](const QString &m) { mensagemErro(m); };
    // Hands the request over and returns at once.
    dados().Leituras.solicita(std::move(p));
}
