// The counter line and the five totals of the simplified-note window, counted off the
// user-interface thread on the module's reading connection.

#include "TfNotaPromissoriaLite.h"

#include "Dados.h"
#include "Mensagens.h"
#include "Moeda.h"
#include "Relogio.h"

#include <QLabel>

#include <array>
#include <memory>

// "Exibindo {listed} de {all} registros  -  {open} Abertas  -  {paid}  Pagas" and the five totals
// of the notes not paid. The labels change when the counting answers.
void TfNotaPromissoriaLite::CalculaContadores()
{
    // The open and paid counts follow the search criteria (without the status filter).
    SQLTexto filtro;
    // Only row 0 of this text survives: it counts open ('N') rows, paid ('P') rows and all rows in
    // one pass. The WHERE given for row 1 is overwritten just below.
    filtro.defineLinhas({QStringLiteral("select count(case when NPL_STATUS='N' then 1 end), "
                                        "count(case when NPL_STATUS='P' then 1 end), count(*) from NOTAPROMISSORIALITE"),
                         QStringLiteral("WHERE NPL_CODIGO>0"), {}, {}, {}, {}, {}, {}, {}});
    // Rows 1 to 8 come from the list's query, while row 9, where the list keeps its status piece,
    // stays empty. The open and paid counts therefore follow the search but ignore the status
    // filter.
    for (int i = 1; i <= 8; ++i) filtro[i] = QryPesquisa.sql.linha(i);
    QHash<QString, QVariant> parametros;
    // Only the search parameters whose name appears after a colon in the copied text are carried
    // over, with the values the list's query holds.
    for (const QString &p : {QStringLiteral("DATAVENC1"), QStringLiteral("DATAVENC2"), QStringLiteral("DATAEMIS1"),
                             QStringLiteral("DATAEMIS2"), QStringLiteral("DATAPGTO1"), QStringLiteral("DATAPGTO2"),
                             QStringLiteral("VALOR1"), QStringLiteral("VALOR2")})
        if (filtro.texto().contains(QLatin1Char(':') + p)) parametros.insert(p, QryPesquisa.parametro(p));
    struct Total {
        int registros = 0;
        Moeda soma;
    };
    struct Figuras {
        int todos = 0, abertas = 0, pagas = 0, criterios = 0;
        std::array<Total, 5> totais;
    };
    // Both the reading closure and the answering closure hold these figures, and both run after
    // this method returns; the reader fills them and the answer reads them.
    auto f = std::make_shared<Figuras>();
    // Taken once, so the five periods and the labels all use the same day even if the reading runs
    // past midnight.
    const QDate dia = hoje();
    LeituraParalela::Pedido p;
    p.tipo = QStringLiteral("contadoresNotaLite");
    p.dono = this;
    // Captures copies and the shared figures but not this, so the reading touches no widget off
    // the interface thread.
    p.le = [f, dia, texto = filtro.texto(), parametros](LeituraParalela::Consultas &c) {
        Query &todos = c.consulta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE"));
        todos.open();
        f->todos = todos.valor(0, 0).toInt();
        todos.close();
        Query filtrada(c.banco(), c.transacao()); // its text follows the search
        filtrada.sql.defineTexto(texto);
        for (auto i = parametros.cbegin(); i != parametros.cend(); ++i) filtrada.defineParametro(i.key(), i.value());
        filtrada.open();
        f->abertas = filtrada.valor(0, 0).toInt();
        f->pagas = filtrada.valor(0, 1).toInt();
        f->criterios = filtrada.valor(0, 2).toInt();
        filtrada.close();
        const QDate inicio(1900, 1, 1);
        // By label index: 0 is due today; 1 is due before today (open upper bound); 2 is due up to
        // and including today; 3 and 4 are due from tomorrow through 7 or 30 days ahead. With
        // today the 10th, index 3 covers the 11th to the 17th.
        const std::array<std::tuple<QDate, QDate, bool>, 5> periodos{
            {{dia, dia, true}, {inicio, dia, false}, {inicio, dia, true}, {dia.addDays(1), dia.addDays(7), true},
             {dia.addDays(1), dia.addDays(30), true}}};
        for (int i = 0; i < 5; ++i) {
            const auto &[d1, d2, ate] = periodos.at(i);
            // The %1 becomes <= or <, following the tuple's flag; paid notes are left out of every
            // total.
            Query &q = c.consulta(QStringLiteral("select count(*), sum(NPL_SALDO_DEVEDOR) from NOTAPROMISSORIALITE "
                                                 "where NPL_STATUS<>'P' and NPL_DT_VENCIMENTO>=:DATA1 and NPL_DT_VENCIMENTO%1:DATA2")
                                      .arg(ate ? QStringLiteral("<=") : QStringLiteral("<")));
            q.defineParametro(QStringLiteral("DATA1"), d1);
            q.defineParametro(QStringLiteral("DATA2"), d2);
            q.open();
            const QVariant soma = q.valor(0, 1);
            // A sum that is not a Moeda, as when no row matches and the sum comes back null,
            // counts as zero.
            f->totais[i] = {q.valor(0, 0).toInt(), soma.metaType() == QMetaType::fromType<Moeda>() ? soma.value<Moeda>() : Moeda()};
            q.close();
        }
    };
    // The listed rows are those of the criteria with the list's status piece on top.
    const QString status = QryPesquisa.sql.linha(9);
    // A list filtered on 'N' shows the open count as listed, one filtered on 'P' the paid count,
    // and any other the whole count of the criteria. The pointer is followed only in the answer,
    // after the reader has filled the figures.
    const int *listadas = status.contains(QLatin1String("'N'")) ? &f->abertas : status.contains(QLatin1String("'P'")) ? &f->pagas
                                                                                                               : &f->criterios;
    p.pronto = [this, f, listadas] {
        LabelContador->setText(QStringLiteral("Exibindo %1 de %2 registros  -  %3 Abertas  -  %4  Pagas")
                                   .arg(*listadas)
                                   .arg(f->todos)
                                   .arg(f->abertas)
                                   .arg(f->pagas));
        // The label order matches the period indexes above.
        const std::array<std::pair<QLabel *, QString>, 5> rotulos{
            {{LabelHoje, QStringLiteral("  Promissória(s) vencendo hoje   (")},
             {LabelVencidas, QStringLiteral("  Vencida(s)/ Atrasada(s)  (")},
             {LabelVencidasHoje, QStringLiteral("  Vencida(s) + Hoje  (")},
             {Label7Dias, QStringLiteral("  Vencendo prox. 7 dias  (")},
             {Label30Dias, QStringLiteral("  Vencendo prox. 30 dias  (")}}};
        for (int i = 0; i < 5; ++i)
            rotulos[i].first->setText(QString::number(f->totais[i].registros) + rotulos[i].second +
                                      f->totais[i].soma.formatado() + QLatin1Char(')'));
    };
    p.falhou = [](const QString &m) { mensagemErro(m); };
    dados().Leituras.solicita(std::move(p));
}
