/*
 * Shows the program's dialog boxes through a replaceable Mensagens object. Every free function
 * below calls Mensagens::atual(), which returns the object given to instala. While none is
 * installed, it returns a built-in one that draws each Mensagem as a QMessageBox and returns the
 * Botao value of the button pressed. The application title and the default warning text are
 * file-level variables. aviso always resets that default to "CONFIRMAR ?" after it shows, until
 * EstadoAviso::reinicia restores the first text.
 */
#include "Mensagens.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

// Each Icone maps to one Qt icon. botoes is a bit set of Botao flags, and each set flag adds one
// Qt standard button; Sim, Não and Cancelar get Portuguese captions, while Ok keeps Qt's own.
int mostraCaixaQt(const Mensagem &m)
{
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setWindowTitle(m.titulo);
    caixa.setText(m.texto);
    switch (m.icone) {
    case Icone::Nenhum: caixa.setIcon(QMessageBox::NoIcon); break;
    case Icone::Informacao: caixa.setIcon(QMessageBox::Information); break;
    case Icone::Aviso: caixa.setIcon(QMessageBox::Warning); break;
    case Icone::Erro: caixa.setIcon(QMessageBox::Critical); break;
    case Icone::Pergunta: caixa.setIcon(QMessageBox::Question); break;
    }
    struct Par { Botao botao; QMessageBox::StandardButton qt; };
    // The table's order fixes both the order in which buttons are added and the order in which
    // they are matched after exec.
    const Par pares[] = {{BotaoOk, QMessageBox::Ok}, {BotaoSim, QMessageBox::Yes},
                         {BotaoNao, QMessageBox::No}, {BotaoCancelar, QMessageBox::Cancel}};
    for (const Par &p : pares) {
        if (m.botoes & p.botao) {
            QAbstractButton *b = caixa.addButton(p.qt);
            if (p.botao == BotaoSim) b->setText(QStringLiteral("Sim"));
            if (p.botao == BotaoNao) b->setText(QStringLiteral("Não"));
            if (p.botao == BotaoCancelar) b->setText(QStringLiteral("Cancelar"));
            // botaoPadrao takes effect only when that button is also in botoes.
            if (p.botao == m.botaoPadrao) caixa.setDefaultButton(p.qt);
        }
    }
    caixa.exec();
    for (const Par &p : pares)
        if (caixa.clickedButton() == caixa.button(p.qt)) return p.botao;
    // When the clicked button matches none of the added ones, the answer is Cancelar, then Não,
    // then Ok, whichever the set holds first; for Sim|Não that gives BotaoNao.
    return (m.botoes & BotaoCancelar) ? BotaoCancelar : (m.botoes & BotaoNao) ? BotaoNao : BotaoOk;
}


namespace {
// Caption used by mensagemSimples and mensagemErro; changed by defineTituloAplicacao.
QString g_titulo = QStringLiteral("Prontanota - Brelo");

class MensagensQt final : public Mensagens {
public:
    int mostra(const Mensagem &m) override { return mostraCaixaQt(m); }

    // Plain stand-ins until the program installs the real dialogs.
    RespostaAviso mostraAviso(const QString &texto, int, bool somenteOk, const QString &, bool) override
    {
        // The code, the Sim caption and the disabled-Não flag are ignored here. With only Ok in
        // the box, both the match and the fallback give BotaoOk, so the Ok reply is what returns.
        if (somenteOk) return mostra({Icone::Nenhum, QStringLiteral(" Aviso!"), texto, BotaoOk, BotaoOk}) == BotaoOk
                                  ? RespostaAviso::Ok : RespostaAviso::Nao;
        return mostra({Icone::Pergunta, QStringLiteral(" Aviso!"), texto, BotaoSim | BotaoNao, BotaoSim}) == BotaoSim
                   ? RespostaAviso::Sim : RespostaAviso::Nao;
    }
    RespostaAviso9 mostraAviso9(const QString &cadastrar, const QString &) override
    {
        // The second text is ignored. Sim means Cadastrar; any other outcome, closing the box
        // included, means Voltar.
        return mostra({Icone::Pergunta, QStringLiteral(" O que deseja fazer...?"), QStringLiteral("Cadastrar ") + cadastrar + QStringLiteral(" ?"),
                       BotaoSim | BotaoNao, BotaoSim}) == BotaoSim ? RespostaAviso9::Cadastrar : RespostaAviso9::Voltar;
    }
    int mostraSair() override
    {
        return mostra({Icone::Pergunta, QStringLiteral(" O que você deseja fazer?"), QStringLiteral("Sair do programa?"),
                       BotaoSim | BotaoNao, BotaoSim}) == BotaoSim ? 2 : 4;
    }
};

MensagensQt g_qt;
// Null until instala is called, and instala(nullptr) goes back to g_qt. The pointer is only
// stored, never deleted here, so the installed object must outlive its use.
Mensagens *g_atual = nullptr;

} // namespace

Mensagens &Mensagens::atual() { return g_atual ? *g_atual : g_qt; }
void Mensagens::instala(Mensagens *m) { g_atual = m; }
QString Mensagens::tituloAplicacao() { return g_titulo; }
void Mensagens::defineTituloAplicacao(const QString &titulo) { g_titulo = titulo; }

void informacao(const QString &texto, const QString &titulo)
{
    Mensagens::atual().mostra({Icone::Informacao, titulo, texto, BotaoOk, BotaoOk});
}

void mensagemSimples(const QString &texto)
{
    Mensagens::atual().mostra({Icone::Nenhum, Mensagens::tituloAplicacao(), texto, BotaoOk, BotaoOk});
}

void mensagemErro(const QString &texto)
{
    Mensagens::atual().mostra({Icone::Erro, Mensagens::tituloAplicacao(), texto, BotaoOk, BotaoOk});
}

bool perguntaSimNao(const QString &texto, const QString &titulo, Icone icone, int botaoPadrao)
{
    // True only for Sim; Não, or a close that falls back to Não, gives false.
    return Mensagens::atual().mostra({icone, titulo, texto, BotaoSim | BotaoNao, botaoPadrao}) == BotaoSim;
}

// ---- TfAviso text rules ----------------------------------------------------

namespace {
// Warning text shown when a request has neither a predefined code nor its own text; fechou and
// reinicia switch it.
QString g_textoAviso = QStringLiteral("EXCLUIR este registro ?");
} // namespace

// A code without a case gives an empty text, which makes textoExibido fall back.
QString EstadoAviso::textoPredefinido(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("Deseja EXCLUIR este registro ?");
    case 2: return QStringLiteral("Deseja efetuar OUTRO lançamento agora ?");
    case 3: return QStringLiteral("Este registro não está cadastrado.\n       Deseja CADASTRÁ-LO ?       ");
    case 4: return QStringLiteral("Tem certeza que deseja EXCLUIR\n     o último lançamento ?    ");
    case 5: return QStringLiteral("Deseja OCULTAR também cidades, bairros\n     e logradouros deste estado ?     ");
    case 6: return QStringLiteral("Deseja EXIBIR também cidades, bairros\n     e logradouros deste estado ?     ");
    case 7: return QStringLiteral("Deseja EXCLUIR \"TODOS\" os registros exibidos ?");
    case 10: return QStringLiteral("Deseja realmente cancelar este registro ?");
    case 99: return QStringLiteral("Deseja realmente sair do Programa ?");
    default: return {};
    }
}

QString EstadoAviso::textoAtual() { return g_textoAviso; }

// The order of precedence is the predefined code, then the caller's text, then g_textoAviso. For
// example, code 0 with no text after an earlier aviso shows "CONFIRMAR ?".
QString EstadoAviso::textoExibido(const PedidoAviso &p)
{
    const QString predefinido = textoPredefinido(p.codigo);
    if (!predefinido.isEmpty()) return predefinido;
    return p.texto.isEmpty() ? g_textoAviso : p.texto;
}

void EstadoAviso::fechou() { g_textoAviso = QStringLiteral("CONFIRMAR ?"); }
void EstadoAviso::reinicia() { g_textoAviso = QStringLiteral("EXCLUIR este registro ?"); }

RespostaAviso aviso(const PedidoAviso &pedido)
{
    const QString texto = EstadoAviso::textoExibido(pedido);
    // Only code 91 asks for an Ok-only box.
    const RespostaAviso r = Mensagens::atual().mostraAviso(texto, pedido.codigo, pedido.codigo == 91,
                                                           pedido.legendaSim, pedido.naoHabilitado);
    // Runs after every aviso, whatever the reply, so the next call without code or text shows
    // "CONFIRMAR ?" unless reinicia is called first.
    EstadoAviso::fechou();
    return r;
}

RespostaAviso9 aviso9(const QString &cadastrar, const QString &utilizar)
{
    return Mensagens::atual().mostraAviso9(cadastrar, utilizar);
}

int perguntaSair() { return Mensagens::atual().mostraSair(); }
