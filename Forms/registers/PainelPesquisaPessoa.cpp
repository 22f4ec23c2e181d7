/*
 * Builds the search panel's boxes on a four-row grid and turns the filled ones into filter lines
 * of the list query. The search button and the clear link only re-emit the panel's own buscar and
 * limpar signals. confereFiltros reports whether the two date ranges may be used. aplicaFiltros
 * then writes lines primeiraLinha to primeiraLinha + 5 of the query's SQL and binds the CODIGO and
 * date parameters. limpa empties the eight boxes, and a register that adds boxes extends it and
 * aplicaFiltros.
 */
#include "PainelPesquisaPessoa.h"

#include "CaixaTexto.h"
#include "CamposFormulario.h"
#include "DataEdit.h"
#include "FiltrosPesquisa.h"
#include "Query.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using FiltrosPesquisa::literal;
using FiltrosPesquisa::preenchido;

// The grid is created with the panel as its owner, so every widget added below is laid out on the
// panel. def_ is kept for aplicaFiltros, which reads the prefix, the columns and the first line
// from it.
PainelPesquisaPessoa::PainelPesquisaPessoa(const Definicao &d, QWidget *pai)
    : QWidget(pai), grade_(new QGridLayout(this)), def_(d)
{
    setObjectName(QStringLiteral("PainelPesquisa"));
    auto data = [this](const char *nome) { return CamposFormulario::caixaData(this, nome); };
    PesqEditNome = caixa("PesqEditNome", true, 50);
    PesqEditCodigo = caixa("PesqEditCodigo", false, 0);
    // The code box accepts only whole numbers starting at 0, so a sign or a letter cannot be typed
    // into it.
    PesqEditCodigo->setValidator(new QIntValidator(0, 2147483647, PesqEditCodigo));
    PesqEditDataCad1 = data("PesqEditDataCad1");
    PesqEditDataCad2 = data("PesqEditDataCad2");
    PesqEditDataAtual1 = data("PesqEditDataAtual1");
    PesqEditDataAtual2 = data("PesqEditDataAtual2");
    // The two texts of the register's choice take their object name, letter case and length from
    // the Definicao; a tamanho of 0 leaves the length as typed.
    PesqEditTexto = caixa(d.texto.nome, d.texto.maiusculas, d.texto.tamanho);
    PesqEditEndereco = caixa(d.endereco.nome, d.endereco.maiusculas, d.endereco.tamanho);
    PesqLabelLimpar = CamposFormulario::link(this, QStringLiteral("Limpar busca"), "PesqLabelLimpar");
    PesqButBuscar = CamposFormulario::botao(this, "PesqButBuscar", QStringLiteral(" Buscar"),
                                            QStringLiteral("Efetua busca das opções relacionadas"));

    // Row 0 holds the name across columns 1 to 3, then the code. Row 1 holds each date range as
    // start and end boxes side by side. Row 2 holds the two register texts, each across two
    // columns. Row 3 holds the clear link in column 3 and the button in column 5.
    QGridLayout *g = grade_;
    g->setContentsMargins(4, 4, 4, 4);
    g->addWidget(new QLabel(QStringLiteral("PESQUISAR por: Nome"), this), 0, 0);
    g->addWidget(PesqEditNome, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Código"), this), 0, 4);
    g->addWidget(PesqEditCodigo, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Data Cadastro"), this), 1, 0);
    g->addWidget(PesqEditDataCad1, 1, 1);
    g->addWidget(PesqEditDataCad2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Data Atualização"), this), 1, 3);
    g->addWidget(PesqEditDataAtual1, 1, 4);
    g->addWidget(PesqEditDataAtual2, 1, 5);
    g->addWidget(new QLabel(d.texto.rotulo, this), 2, 0);
    g->addWidget(PesqEditTexto, 2, 1, 1, 2);
    g->addWidget(new QLabel(d.endereco.rotulo, this), 2, 3);
    g->addWidget(PesqEditEndereco, 2, 4, 1, 2);
    g->addWidget(PesqLabelLimpar, 3, 3);
    g->addWidget(PesqButBuscar, 3, 5);

    // Both connections only forward; what a search or a clear does is left to whoever connects to
    // buscar and limpar.
    connect(PesqButBuscar, &QPushButton::clicked, this, &PainelPesquisaPessoa::buscar);
    connect(PesqLabelLimpar, &QLabel::linkActivated, this, &PainelPesquisaPessoa::limpar);
}

// A tamanho of 0 or less leaves QLineEdit's default limit of 32767 characters; maiuscula hands the
// box to maiusculas.
QLineEdit *PainelPesquisaPessoa::caixa(const char *nome, bool maiuscula, int tamanho)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    if (maiuscula) maiusculas(e);
    return e;
}

// Virtual so that a register with boxes of its own can empty them as well, after calling this.
void PainelPesquisaPessoa::limpa()
{
    for (QLineEdit *e : {PesqEditNome, PesqEditCodigo, PesqEditTexto, PesqEditEndereco}) e->clear();
    for (DataEdit *e : {PesqEditDataCad1, PesqEditDataCad2, PesqEditDataAtual1, PesqEditDataAtual2}) e->clear();
}

// The && stops at the first failing range, so at most one message is shown and the registration
// range is checked first.
bool PainelPesquisaPessoa::confereFiltros()
{
    return FiltrosPesquisa::confereDatas(PesqEditDataCad1, PesqEditDataCad2)
           && FiltrosPesquisa::confereDatas(PesqEditDataAtual1, PesqEditDataAtual2);
}

void PainelPesquisaPessoa::aplicaFiltros(Query &lista)
{
    const int l = def_.primeiraLinha;
    // Writes a substring match. With column EM.EM_NOME and text ABC the line reads AND EM.EM_NOME
    // LIKE('%ABC%'). The text passes through literal before it goes between the quotes.
    const auto contem = [&lista](int linha, const QString &coluna, const QLineEdit *e) {
        if (preenchido(e)) lista.sql[linha] = QStringLiteral("AND ") + coluna + QStringLiteral(" LIKE('%") + literal(e->text()) + QStringLiteral("%')");
    };
    contem(l, def_.colunaNome, PesqEditNome);
    // Unlike the texts, the code is bound as the CODIGO parameter, not written into the SQL.
    if (preenchido(PesqEditCodigo)) {
        lista.sql[l + 1] = QStringLiteral("AND ") + def_.prefixo + QStringLiteral("CODIGO=:CODIGO");
        lista.defineParametro(QStringLiteral("CODIGO"), PesqEditCodigo->text().trimmed().toInt());
    }
    // Each range names its line, the column suffix and the parameter stem.
    const QList<std::tuple<int, const char *, const char *, DataEdit *, DataEdit *>> datas{
        {l + 2, "DT_CAD", "DATACAD", PesqEditDataCad1, PesqEditDataCad2},
        {l + 3, "DT_ATUAL", "DATAATUAL", PesqEditDataAtual1, PesqEditDataAtual2}};
    for (const auto &[linha, sufixo, parametro, primeira, segunda] : datas) {
        // A range that usaDatas does not accept leaves its line untouched and binds nothing.
        if (!FiltrosPesquisa::usaDatas(primeira, segunda)) continue;
        const QString coluna = def_.prefixo + QLatin1String(sufixo), p = QLatin1String(parametro);
        // With prefix EM.EM_ the registration range reads AND EM.EM_DT_CAD>=:DATACAD1 AND
        // EM.EM_DT_CAD<=:DATACAD2, so both ends are inclusive. The 1 and 2 go in as %3 and %4
        // because, written right after %2, they would read as the placeholders %21 and %22.
        lista.sql[linha] = QStringLiteral("AND %1>=:%2%3 AND %1<=:%2%4").arg(coluna, p, QStringLiteral("1"), QStringLiteral("2"));
        lista.defineParametro(p + QLatin1Char('1'), primeira->data());
        lista.defineParametro(p + QLatin1Char('2'), segunda->data());
    }
    // The register's two texts come last, in the order of its Definicao.
    contem(l + 4, def_.texto.coluna, PesqEditTexto);
    contem(l + 5, def_.endereco.coluna, PesqEditEndereco);
}
