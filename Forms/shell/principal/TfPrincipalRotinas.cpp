// The routines the login runs after each successful login: permissions, notice board, logo
// and the login record; the help action and the documents of the Ajuda menu.

#include "TfPrincipal.h"

#include "AreaLogotipo.h"
#include "Caminhos.h"
#include "Dados.h"
#include "DataEdit.h"
#include "Enderecos.h"
#include "ErroBD.h"
#include "LabelClicavel.h"
#include "CalculoLembretes.h"
#include "MenuPrincipal.h"
#include "Mensagens.h"
#include "Permissoes.h"
#include "Plataforma.h"
#include "Registro.h"
#include "Relogio.h"
#include "TfCarregando.h"
#include "TfManual.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {
// A database of an older release: the permission record cannot be read.
void avisaBancoAntigo()
{
    // Three messages in a row; the installation address opens only on the computer whose Server is
    // "S".
    informacao(QStringLiteral("Ops! Parece que você está com um banco de dados antigo. Que tal atualizar?"),
               QStringLiteral("Ops..."));
    informacao(QStringLiteral("Baixe novamente o instalador e reinstale o programa. Vai dar tudo certo!"),
               QStringLiteral("Seus dados estarão salvos!"));
    informacao(QStringLiteral("Faça isso no servidor, OK?"), QStringLiteral("No servidor..."));
    if (dados().Server == QLatin1String("S")) Plataforma::atual().abreEndereco(Enderecos::Instalacao);
}

// Every flag of the permission record this window reads.
const char *const FlagsLidas[] = {"PUS_QUADRO_AVISOS", "PUS_LOCALIDADES_V", "PUS_CLIENTES_V", "PUS_EMPRESAS_V",
                                  "PUS_EMPRESAS_E",    "PUS_NOTASPROMIS_V", "PUS_BACKUP",     "PUS_RESTORE"};

// QActions and widgets are shown or hidden; any other object, and a null pointer, is skipped.
void visivel(bool sim, std::initializer_list<QObject *> elementos)
{
    for (QObject *o : elementos) {
        if (auto *a = qobject_cast<QAction *>(o)) a->setVisible(sim);
        else if (auto *w = qobject_cast<QWidget *>(o)) w->setVisible(sim);
    }
}
} // namespace

bool TfPrincipal::permissao(const char *campo)
{
    // A flag the database lacks (an older release) is not set; LiberaPermissoes has told the user.
    return Permissoes::concede(QLatin1String(campo));
}

void TfPrincipal::concluiLogin()
{
    // Permissions come first, so the rest runs with the controls already shown or hidden. The
    // clock ticks at once and then starts, and Tag becomes 1 last, so the exit dialog applies only
    // from here on.
    LiberaPermissoes();
    AbreTabelasLembretes();
    Logotipo();
    GravaRegistroLogin();
    atualizaDisponiveis();
    TimerHoraTimer();
    TimerHora->start();
    Tag = 1;
}

void TfPrincipal::LiberaPermissoes()
{
    Dados &d = dados();
    Query &q = d.QryLiberaPermissoes;
    // For MASTER the query is reopened with a null CODIGO, any error is ignored, and no control's
    // visibility changes.
    if (d.loginMaster()) {
        // No record: every check of the windows lets MASTER through; nothing changes here.
        q.close();
        q.defineParametro(QStringLiteral("CODIGO"), QVariant());
        try {
            q.open();
        } catch (const ErroBD &) {
        }
        return;
    }
    bool antigo = false;
    try {
        q.close();
        q.defineParametro(QStringLiteral("CODIGO"), d.CodUsuarioLogado);
        q.open();
        // A record without one of the flags this window reads is of an older release too.
        for (const char *f : FlagsLidas) antigo = antigo || q.indiceCampo(QLatin1String(f)) < 0;
    } catch (const ErroBD &) {
        // Any database error while opening is also taken as an old database.
        antigo = true;
    }
    if (antigo) {
        // The splash is closed before the messages, and the controls are left as they were.
        TfCarregando::instancia().fecha();
        avisaBancoAntigo();
        return;
    }

    MenuPrincipal *m = MainMenu1;
    QuadroAvisos *qa = PainelQuadroAvisos;
    // Each flag shows or hides its group of menu items, buttons and notice-board entries.
    visivel(permissao("PUS_QUADRO_AVISOS"), {qa});
    visivel(permissao("PUS_LOCALIDADES_V"), {m->Estados1, m->Cidades1, m->Bairros1, m->Logradouros1});
    visivel(permissao("PUS_CLIENTES_V"), {m->CadastrodeClientes1, ButMenuClientes, qa->LembreteAniverHoje,
                                          qa->LembreteAniverMes, ButNovoCliente});
    visivel(permissao("PUS_EMPRESAS_V"), {m->CadastrodeEmpresas1, ButMenuEmpresa, ButNovaEmpresa});
    visivel(permissao("PUS_NOTASPROMIS_V"),
            {m->NotaPromissria1, qa->LembretePromissoriasHoje, qa->LembretePromissoriasHoje2,
             qa->LembretePromissoriasHoje3, qa->LembretePromissoriasSemana, qa->LembretePromissoriasSemana2,
             qa->LembretePromissoriasSemana3, qa->LembretePromissoriasVencidas, qa->LembretePromissoriasVencidas2,
             qa->LembretePromissoriasVencidas3, qa->LembretePromissoriasEmitidas, qa->LembretePromissoriasEmitidas2,
             ButNovaNP, ButMenuPromissoria});
    visivel(permissao("PUS_BACKUP"), {m->Backup1});
    visivel(permissao("PUS_RESTORE"), {m->RestaurarBackup1});
}

void TfPrincipal::AbreTabelasLembretes()
{
    // Windows closing with the program ask for a notice board nobody will see.
    if (encerrando_ || !dados().DataBase.conectado()) return;
    DataEdit *de = PainelQuadroAvisos->PesqEditDataEntre1;
    DataEdit *ate = PainelQuadroAvisos->PesqEditDataEntre2;
    // An empty box is filled with a wide range (1900-01-01 to 2090-12-31), which the box then
    // shows.
    if (de->vazio()) de->setData(QDate(1900, 1, 1));
    if (ate->vazio()) ate->setData(QDate(2090, 12, 31));
    CalculoQuadro->solicita(CalculoLembretes::pedido(dados(), hoje(), de->data(), ate->data()));
}

void TfPrincipal::ParaLembretes()
{
    TimerLembretes->stop();
    // The calculation is ended as well as the timer, so neither runs after this.
    CalculoQuadro->encerra();
}

void TfPrincipal::PesqEditDataEntreExit(DataEdit *edit)
{
    // Set only while this validation runs; the guard clears it on every return.
    validandoData_ = true;
    const auto fim = qScopeGuard([this] { validandoData_ = false; });
    // Invalid text clears the box and returns focus to it, and no new board is requested.
    if (!DataEdit::interpreta(edit->textoVisivel()).isValid()) {
        informacao(QStringLiteral("Formato de Data Inválida !"));
        edit->setTexto(QString());
        edit->setFocus();
        return;
    }
    AbreTabelasLembretes();
}

void TfPrincipal::Logotipo()
{
    Dados &d = dados();
    QPixmap imagem;
    try {
        Query &q = d.QryEmpresa;
        q.close();
        q.defineParametro(QStringLiteral("CODIGO"), d.CodEmpresaLogada);
        q.open();
        // With no company row or a blank image name the pixmap stays null. Otherwise the path is
        // the program folder plus that name, passed through deWindows.
        const QString nome = q.isEmpty() ? QString() : q[QStringLiteral("EM_NOME_IMAGEM")].asString().trimmed();
        if (!nome.isEmpty()) imagem.load(Caminhos::deWindows(d.PathPrograma + nome));
    } catch (const ErroBD &) {
        // A database error shows no image, and so does an image that fails to load.
        imagem = QPixmap();
    }
    PainelLogotipo->mostraImagem(imagem);
}

void TfPrincipal::GravaRegistroLogin()
{
    Dados &d = dados();
    // MASTER is written neither to Registro nor to the configuration, but the status bar is still
    // updated.
    if (d.NomeUsuarioLogado != QLatin1String("MASTER")) {
        Registro::escreveInteiro(QStringLiteral("CodUsuarioLogado"), d.CodUsuarioLogado);
        Registro::escreveTexto(QStringLiteral("NomeUsuarioLogado"), d.NomeUsuarioLogado);
        Registro::escreveInteiro(QStringLiteral("CodEmpresaLogada"), d.CodEmpresaLogada);
        Registro::escreveTexto(QStringLiteral("NomeEmpresaLogada"), d.NomeEmpresaLogada);
        Query &q = d.QryGravaConfigs;
        try {
            q.close();
            q.open();
            // CF_ULT_USUARIO is written only when the configuration row exists.
            if (!q.isEmpty()) {
                q.edit();
                q[QStringLiteral("CF_ULT_USUARIO")] = d.NomeUsuarioLogado;
                q.post();
            }
            q.close();
        } catch (const ErroBD &e) {
            // A pending edit is cancelled and the query closed before the error is shown; the
            // status bar is then still updated.
            if (q.editando()) q.cancel();
            q.close();
            mensagemErro(e.mensagem());
        }
    }
    PainelStatus[0]->setText(QStringLiteral("Empresa: ") + d.NomeEmpresaLogada);
    PainelStatus[1]->setText(QStringLiteral("Usuário: ") + d.NomeUsuarioLogado);
    // The third panel is cleared on each login.
    PainelStatus[2]->clear();
}

void TfPrincipal::AjudaSistema()
{
    informacao(QStringLiteral("Você será direcionado para a página \"Suporte\". Se não estiver conectado agora, "
                              "envie seu questionamento para ")
                   + Enderecos::EmailContato,
               QStringLiteral("Suporte!"));
    // Without a network (only the loopback address) or a browser, the guide installed beside
    // the program stands in for the support page.
    Plataforma &p = Plataforma::atual();
    // The guide replaces the support page when the IPv4 address is the loopback address or the
    // page fails to open.
    if (p.enderecoIPv4() == QLatin1String("127.0.0.1") || !p.abreEndereco(Enderecos::Suporte))
        TfManual::abre(dados().PathPrograma, this);
}

void TfPrincipal::FaleConosco() { Plataforma::atual().abreEndereco(Enderecos::Contato); }

void TfPrincipal::ItemLicencaClick()
{
    // The licence text is opened from the program folder.
    Plataforma::atual().abreDocumento(Caminhos::deWindows(dados().PathPrograma + QStringLiteral("licença.txt")));
}
