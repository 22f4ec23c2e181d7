/*
 * A read-only view of the current person row: the constructor creates caption and value widgets
 * and binds the plain text values to columns through liga, and a subclass lays them out, with
 * linhasEndereco giving the three address rows. mostra first applies the person type, so captions
 * and the document mask match, then fills the bound values, the document, the address and the
 * remarks. The address comes from the row's locality codes turned into names by EnderecoCompleto,
 * so those labels are never bound to columns.
 */
#include "PainelDetalhesPessoa.h"

#include "AjusteTela.h"
#include "CamposFormulario.h"
#include "DocumentoPessoa.h"
#include "EnderecoCompleto.h"
#include "MaskEdit.h"
#include "Query.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

using CamposFormulario::linha;

PainelDetalhesPessoa::PainelDetalhesPessoa(const Definicao &d, QWidget *pai) : QWidget(pai), def_(d)
{
    setObjectName(QStringLiteral("PainelDetalhes"));
    DetCodigo = valor("DetCodigo");
    LabelNomeDet = rotulo(d.rotuloNome, "LabelNomeDet");
    DetNome = valor("DetNome");
    LabelCPFDet = rotulo(QStringLiteral("CPF"), "LabelCPFDet");
    // A plain document is a frameless transparent mask box that reads like the other values;
    // otherwise it is a read-only box sized by AjusteTela::caixaMascaras against the CPF and CNPJ
    // masks alike.
    if (d.documentoPlano) {
        DetCPF = valorMascarado(DocumentoPessoa::MascaraCPF, "DetCPF");
    } else {
        DetCPF = new MaskEdit(DocumentoPessoa::MascaraCPF, this);
        DetCPF->setObjectName(QStringLiteral("DetCPF"));
        DetCPF->setReadOnly(true);
        DetCPF->setFocusPolicy(Qt::NoFocus);
        AjusteTela::caixaMascaras(DetCPF, {DocumentoPessoa::MascaraCPF, DocumentoPessoa::MascaraCNPJ});
    }
    LabelRGDet = rotulo(QStringLiteral("RG"), "LabelRGDet");
    DetRG = valor("DetRG");
    for (auto [v, nome] : {std::pair{&DetLogradouro, "DetLogradouro"}, std::pair{&DetNumero, "DetNumero"},
                           std::pair{&DetComplemento, "DetComplemento"}, std::pair{&DetBairro, "DetBairro"},
                           std::pair{&DetCidade, "DetCidade"}, std::pair{&DetEstado, "DetEstado"}})
        *v = valor(nome);
    DetObs = new QPlainTextEdit(this);
    DetObs->setObjectName(QStringLiteral("DetObs"));
    DetObs->setReadOnly(true);
    DetObs->setMaximumHeight(50);
    // Only these five values are read straight from columns; the document, the address names and
    // the remarks are filled by mostra on their own.
    for (auto [v, sufixo] : {std::pair{DetCodigo, "CODIGO"}, std::pair{DetNome, "NOME"}, std::pair{DetRG, "RG_IE"},
                             std::pair{DetNumero, "NUMERO"}, std::pair{DetComplemento, "COMPLEMENTO"}})
        liga(v, coluna(sufixo));
}

QLabel *PainelDetalhesPessoa::valor(const char *nome)
{
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(nome));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setStyleSheet(QStringLiteral("color: navy;"));
    // The Ignored horizontal policy lets the label be narrower than its text, so a long value
    // wraps instead of widening the panel, down to a floor of 15 characters.
    if (def_.valoresQuebram) {
        l->setWordWrap(true);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(AjusteTela::larguraTexto(l, 15, false)); // an RG or a complement whole
    }
    return l;
}

MaskEdit *PainelDetalhesPessoa::valorMascarado(const QString &mascara, const char *nome)
{
    auto *e = new MaskEdit(mascara, this);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFrame(false);
    e->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
    return e;
}

QLabel *PainelDetalhesPessoa::rotulo(const QString &texto, const char *nome)
{
    auto *l = new QLabel(texto, this);
    if (nome) l->setObjectName(QLatin1String(nome));
    return l;
}

void PainelDetalhesPessoa::linhasEndereco(QGridLayout *g, int &l)
{
    linha(g, l, {{rotulo(QStringLiteral("Endereço")), DetLogradouro}, {rotulo(QStringLiteral("Nº")), DetNumero}});
    linha(g, l, {{rotulo(QStringLiteral("Complemento")), DetComplemento}, {rotulo(QStringLiteral("Bairro")), DetBairro}});
    linha(g, l, {{rotulo(QStringLiteral("Cidade")), DetCidade}, {rotulo(QStringLiteral("Estado")), DetEstado}});
}

// Values are filled by mostra in the order they were bound; a subclass can bind its own after the
// constructor's.
void PainelDetalhesPessoa::liga(QLabel *valor, const QString &coluna) { textos_.append({valor, coluna}); }

QString PainelDetalhesPessoa::coluna(const char *sufixo) const { return def_.prefixo + QLatin1String(sufixo); }

// A row exists only when the query is open, not empty and placed on a record.
bool PainelDetalhesPessoa::temLinha(Query &q) { return q.ativa() && !q.isEmpty() && q.recNo() >= 0; }

QString PainelDetalhesPessoa::texto(Query &q, const QString &coluna) { return temLinha(q) ? q[coluna].asString() : QString(); }

void PainelDetalhesPessoa::defineTipoPessoa(bool juridica)
{
    LabelNomeDet->setText(juridica ? QStringLiteral("Razão Social") : def_.rotuloNome);
    LabelCPFDet->setText(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    LabelRGDet->setText(juridica ? QStringLiteral("IE") : QStringLiteral("RG"));
    // The mask is set again only when the type asks for a different one.
    if (DetCPF->mascara() != DocumentoPessoa::mascara(juridica)) DetCPF->setMascara(DocumentoPessoa::mascara(juridica));
}

void PainelDetalhesPessoa::mostra(Query &q)
{
    // The type is applied before the document is written, so the CPF or CNPJ text passes through
    // the matching mask.
    defineTipoPessoa(DocumentoPessoa::juridica(texto(q, coluna("TIPO_PESSOA")), def_.juridicaPadrao));
    for (const auto &[v, c] : textos_) v->setText(texto(q, c));
    DetCPF->setTexto(texto(q, coluna("CPF_CNPJ")));
    // With no row every code is 0 and goes to the lookups as such; the city's code serves both the
    // city name and its state.
    const auto codigoDe = [this, &q](const char *sufixo) { return temLinha(q) ? q[coluna(sufixo)].asInteger() : 0; };
    const int cidade = codigoDe("COD_CIDADE");
    DetLogradouro->setText(EnderecoCompleto::nomeLogradouro(codigoDe("COD_LOGRADOURO")));
    DetBairro->setText(EnderecoCompleto::nomeBairro(codigoDe("COD_BAIRRO")));
    DetCidade->setText(EnderecoCompleto::nomeCidade(cidade));
    DetEstado->setText(EnderecoCompleto::ufCidade(cidade));
    DetObs->setPlainText(texto(q, coluna("OBS")));
}
