// The network window: the checks with their messages, CONCLUIR, the firewall rules and the
// settings written for the new mode.
#include "TfRede.h"

#include "Aplicacao.h"
#include "BancoDados.h"
#include "Caminhos.h"
#include "Dados.h"
#include "Enderecos.h"
#include "ErroBD.h"
#include "JanelaPrincipal.h"
#include "LabelClicavel.h"
#include "Mensagens.h"
#include "Plataforma.h"
#include "Registro.h"
#include "Relogio.h"
#include "Transacao.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The loopback address: name and IP both take it when this computer is the server, and a client
// may not type it as the server's name or IP.
const QString Local = QStringLiteral("127.0.0.1");

// A single space counts as empty, the same as an empty text.
bool vazio(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }

// The computer's name or address as the foot label shows it, without its caption.
QString valorDoRotulo(const QLabel *l)
{
    // Everything after the first ": ", so "Nome: PC1" gives "PC1" and "A: B: C" gives "B: C"; a
    // text without that separator gives an empty result.
    return l->text().section(QStringLiteral(": "), 1);
}
} // namespace

// Messages reach the user only when the window is not silent; ButConcluirClick clears silencioso_
// before it runs the checks, so there they always show.
void TfRede::informa(const QString &texto)
{
    if (!silencioso_) informacao(texto);
}

// The web page opens under the same rule as the messages.
void TfRede::abrePagina(const QString &endereco)
{
    if (!silencioso_) Plataforma::atual().abreEndereco(endereco);
}

// Besides the folder, instalado() sets the version and guardian that VerificaVersao and
// RegrasFirewall read later, so this check has to run before them.
void TfRede::VerificaInstalado()
{
    instalado_ = !servidor_.instalado().isEmpty();
    if (instalado_) return;
    informa(QStringLiteral("Ops, Firebird não instalado !"));
    informa(QStringLiteral("Uma página do nosso site vai abrir para você INSTALAR o Firebird !"));
    abrePagina(Enderecos::Firebird);
}

void TfRede::VerificaAtivo()
{
    // With the server stopped, this can take more than two seconds: it waits, starts the service,
    // waits again and looks once more.
    ativo_ = servidor_.ativoComPartida();
    if (ativo_) return;
    informa(QStringLiteral("Ops, Firebird não está ativo !"));
    informa(QStringLiteral("Uma página do nosso site vai abrir para você ver como ATIVAR o Firebird !"));
    abrePagina(Enderecos::Firebird);
}

void TfRede::VerificaVersao()
{
    LabelFirebird->setText(QStringLiteral("Você deve ter instalado no seu computador a versão 2.5 do Firebird para o "
                                          "Modo Rede funcionar."));
    QString versao = servidor_.versao();
    if (versao.isEmpty()) {
        versaoValida_ = false;
        LabelFirebird->setText(QStringLiteral("Firebird não instalado. Você deve instalar a versão 2.5 do Firebird para "
                                              "o Modo Rede funcionar."));
        // Used only in the message below, after the caption; the label has already been set.
        versao = QStringLiteral(" Firebird não instalado");
    } else if (ServidorFirebird::versaoValida(versao)) {
        versaoValida_ = true;
        LabelFirebird->setText(QStringLiteral("Firebird já instalado. Versão ") + versao);
        LabelDicaInstalar->hide();
        LabelLinkFirebird->hide();
    } else {
        versaoValida_ = false;
        LabelFirebird->setText(QStringLiteral("OPS!!! A versão do Firebird instalado é ") + versao
                               + QStringLiteral(" . Deve ser a versão 2.5. Desinstale esta versão e instale a 2.5."));
    }
    if (!versaoValida_) {
        informa(QStringLiteral("Ops! Versão do Firebird é: ") + versao);
        informa(QStringLiteral("Uma página do nosso site vai abrir para você ver como desinstalar o Firebird e instalar "
                               "a versão correta!"));
        abrePagina(Enderecos::Firebird);
    }
    LabelFirebird->setFixedWidth(360);
}

bool TfRede::ConexaoTeste(const QString &host)
{
    BancoDados DataBaseTeste;
    DataBaseTeste.parametros = BancoDados::parametrosPadrao();
    DataBaseTeste.nome = host + QLatin1Char('/') + portaTexto() + QLatin1Char(':') + dados().PathBancoDados;
    try {
        DataBaseTeste.conecta();
        Transacao TransacaoTeste(DataBaseTeste, QStringLiteral("TransacaoTeste"));
        TransacaoTeste.inicia();
        TransacaoTeste.commit();
        DataBaseTeste.desconecta();
        return true;
    } catch (const ErroBD &) {
        return false;
    }
}

// With the step-by-step tab open, a click only closes it; the next click does the work.
void TfRede::ButConcluirClick()
{
    if (TabPassoaPasso->isVisible()) {
        TabPassoaPasso->hide();
        return;
    }
    silencioso_ = false;
    // Stores the typed port where portaTexto() is read, so ConexaoTeste, RegrasFirewall and
    // GravaRegistro all use the same port.
    portaTexto() = EditPortaServidor->text();
    const bool servidor = RadioServidor->isChecked();
    QString nome = Local, ip = Local;
    if (!servidor) {
        const QString n = EditNomeServidor->text(), i = EditIPServidor->text();
        // The client checks run in this order, and each stops at the first problem with the focus
        // on the edit to correct: loopback refused, name empty, this computer's own name, IP
        // empty, this computer's own IP.
        if (n == Local || i == Local) {
            informacao(QStringLiteral("Nome ou IP do servidor não pode ser 127.0.0.1 (esse IP significa conexão local)"));
            informacao(QStringLiteral("No programa já instalado, acesse menu Configurações, Configurações e Padrões, aba "
                                      "Servidor e Dados."));
            EditNomeServidor->setFocus();
            return;
        }
        if (vazio(n)) {
            informacao(QStringLiteral("Informe o Nome do Servidor !"));
            EditNomeServidor->setFocus();
            return;
        }
        if (n == valorDoRotulo(LabelNomeComputador)) {
            informacao(QStringLiteral("Você colocou o nome deste computador. Deve ser o nome do servidor!"));
            EditNomeServidor->setFocus();
            return;
        }
        if (vazio(i)) {
            informacao(QStringLiteral("Informe o IP do Servidor !"));
            EditIPServidor->setFocus();
            return;
        }
        if (i == valorDoRotulo(LabelIPComputador)) {
            informacao(QStringLiteral("Você colocou o IP deste computador. Deve ser o IP do servidor!"));
            EditIPServidor->setFocus();
            return;
        }
        nome = n;
        ip = i;
    }

    // From here on the program ends, whatever the outcome. Every connection of the program to
    // the file is closed first, the notice board's own included: the server opens the file
    // only when no other process holds it.
    if (JanelaPrincipal *j = JanelaPrincipal::atual()) j->ParaLembretes();
    Dados &d = dados();
    try {
        // Failure here is ignored so that the checks still run.
        d.FechaTabelas();
    } catch (const ErroBD &) {
        // a connection that was already broken
    }
    PainelCarregando->show();
    PainelCarregando->raise();
    ButConcluir->setEnabled(false);

    // instalado first, since the version check reads what it found.
    VerificaInstalado();
    VerificaAtivo();
    VerificaVersao();

    // A server opens its firewall; a client pings the server's name and IP. The ping results are
    // only reported and do not decide the outcome.
    if (servidor) {
        RegrasFirewall();
        Relogio::atual().espera(500);
    } else {
        pingNome_ = ServidorFirebird::ping(nome);
        informacao(pingNome_ ? QStringLiteral("Conexão de rede pelo Nome OK !")
                             : QStringLiteral("Conexão de rede pelo Nome FALHOU! Talvez sua rede não esteja configurada ou "
                                              "você digitou o Nome do Servidor errado! VERIFIQUE SUA REDE!"));
        pingIP_ = ServidorFirebird::ping(ip);
        informacao(pingIP_ ? QStringLiteral("Conexão de rede pelo IP OK !")
                           : QStringLiteral("Conexão de rede pelo IP FALHOU! Talvez sua rede não esteja configurada ou "
                                            "você digitou o IP do Servidor errado! VERIFIQUE SUA REDE!"));
    }

    // Only the connection by name counts toward activation; the one by IP is just reported.
    acessivelPorNome_ = ConexaoTeste(nome);
    informacao(acessivelPorNome_ ? QStringLiteral("Conexão com o banco de dados pelo Nome OK !")
                                 : QStringLiteral("Ops, Conexão com o banco de dados pelo Nome FALHOU !"));
    informacao(ConexaoTeste(ip) ? QStringLiteral("Conexão com o banco de dados pelo IP OK !")
                                : QStringLiteral("Ops, Conexão com o banco de dados pelo IP FALHOU !"));

    const QString fecha = QStringLiteral("O programa será fechado.\rAbra-o novamente em seguida!");
    // Settings are written only when all four conditions hold. Both branches end in Encerra, so
    // the program closes either way.
    if (instalado_ && ativo_ && versaoValida_ && acessivelPorNome_) {
        GravaRegistro(servidor, nome, ip, portaTexto());
        ButConcluir->setEnabled(true);
        PainelCarregando->hide();
        avisoOk(QStringLiteral("Modo Rede Ativado.\rFeche o programa e abra-o novamente."));
        if (servidor) {
            avisoOk(QStringLiteral("ANOTE estas informações:\r(você vai usá-las nos outros computadores)\rNome do Servidor:  ")
                    + valorDoRotulo(LabelNomeComputador) + QStringLiteral("\rIP do Servidor:  ") + valorDoRotulo(LabelIPComputador));
            // The firewall help page opens only on a Sim answer.
            if (aviso(0, QStringLiteral("Como este é o Servidor, recomendamos\radicionar uma permissão para o Firebird\rno "
                                        "Firewall do Windows. Quer ver como?"))
                == RespostaAviso::Sim)
                Plataforma::atual().abreEndereco(Enderecos::FirebirdFirewall);
        }
        avisoOk(fecha);
    } else {
        PainelCarregando->hide();
        ButConcluir->setEnabled(true);
        avisoOk(QStringLiteral("Modo Rede Não Foi Ativado!\rNão foi possível configurar o Modo Rede!\rTente configurar novamente."));
        avisoOk(QStringLiteral("Uma página com dicas irá abrir!\rVeja a explicação com atenção."));
        Plataforma::atual().abreEndereco(Enderecos::AjudaRede);
        avisoOk(fecha);
    }
    Encerra();
}

// Turns off the embedded mode and stores the server's name, IP and port, plus "S" or "N" for
// whether this computer is the server. The last value is also copied into dados().Server for the
// running program.
void TfRede::GravaRegistro(bool servidor, const QString &nome, const QString &ip, const QString &porta)
{
    Registro::escreveBooleano(QStringLiteral("VersaoEmbarcada"), false);
    Registro::escreveTexto(QStringLiteral("NomeServidor"), nome);
    Registro::escreveTexto(QStringLiteral("IPServidor"), ip);
    Registro::escreveTexto(QStringLiteral("Porta"), porta);
    const QString s = servidor ? QStringLiteral("S") : QStringLiteral("N");
    Registro::escreveTexto(QStringLiteral("Server"), s);
    dados().Server = s;
}

// Lets other computers reach the server. Windows: one netsh rule per guardian and server
// executable (the installation found and the two default folders). Linux: the port opened in
// ufw when it is installed. Both run as hidden scripts through the platform; a failure (no such
// tool, no rights) is ignored, and nothing is added where the maker's base folder is missing.
void TfRede::RegrasFirewall()
{
    if (!QDir(Caminhos::base()).exists()) return;
    Plataforma &p = Plataforma::atual();
#ifdef Q_OS_WIN
    // The folder of the guardian found by instalado, with a trailing slash so that it compares
    // equal to the default folders.
    const QString encontrada = QFileInfo(servidor_.guardiao()).absolutePath() + QLatin1Char('/');
    const QString padroes[] = {QStringLiteral("C:/Arquivos de Programas (x86)/Firebird/Firebird_2_5/bin/"),
                               QStringLiteral("C:/Arquivos de Programas/Firebird/Firebird_2_5/bin/")};
    QStringList programas;
    // For each executable, the found folder comes first, then each default folder that differs
    // from it (ignoring case). That gives six rules, or four when the found folder is one of the
    // defaults.
    for (const char *exe : {"fbguard.exe", "fbserver.exe"}) {
        programas << QDir::toNativeSeparators(encontrada + QLatin1String(exe));
        for (const QString &pasta : padroes)
            if (pasta.compare(encontrada, Qt::CaseInsensitive) != 0)
                programas << QDir::toNativeSeparators(pasta + QLatin1String(exe));
    }
    for (const QString &programa : programas) {
        p.executaScriptOculto(QStringLiteral("ECHO OFF\r\nnetsh advfirewall firewall add rule name=\"Firebird SQL "
                                             "Server\" dir=in action=allow program=\"")
                              + programa + QStringLiteral("\" enable=yes\r\n"));
        // One second after each rule before the next script.
        Relogio::atual().espera(1000);
    }
#else
    // An empty port means 3050; otherwise the part before the first '/' is used, so "3050/x" gives
    // "3050". A number outside 1..65535, or no number at all, adds no rule.
    const QString porta = portaTexto().isEmpty() ? QStringLiteral("3050") : portaTexto().section(QLatin1Char('/'), 0, 0);
    bool ok = false;
    const int numero = porta.toInt(&ok);
    if (!ok || numero <= 0 || numero > 65535) return;
    // The script exits with success when ufw is absent.
    p.executaScriptOculto(QStringLiteral("command -v ufw >/dev/null 2>&1 || exit 0\nufw allow %1/tcp\n").arg(numero));
    Relogio::atual().espera(1000);
#endif
}

// Closes the window and then ends the whole program, as ButConcluirClick needs after every
// outcome.
void TfRede::Encerra()
{
    // The main window's orderly end without its exit dialog.
    close();
    Aplicacao::encerraPrograma();
}
